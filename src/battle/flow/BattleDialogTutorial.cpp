#include "battle/BattleManager.h"
#include "battle/controls/PlayerController.h"
#include "battle/flow/BattleDialog.h"
#include "battle/flow/PveReadyDialog.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/abilities/SkillAbilityEntity.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/core/Time.h"
#include "village/guide/GuideManager.h"

namespace gf {

using namespace Brav::Combat;

namespace {

constexpr float kJoystickLessonTime = 3;

Ref<CustomGameUnitView> OpponentView() {
    const UnitEntity* player = BattleContext::Instance->mPlayerUnit;
    const UnitEntity* opponent = player ? player->Target() : nullptr;
    return opponent ? ViewOf(*opponent) : nullptr;
}

}  // namespace

void BattleDialog::StartGuideEvent(const std::string& step) {
    if (step == "guide1020") {
        const auto& enemies = BattleContext::Instance->mEnemyTeamList;
        if (!enemies.empty()) enemies.front()->AddStatus(StatusType::SkillForbid, 1);
        StartRoutine(WatchJoystickLesson());
    } else if (step == "guide1050" || step == "guide1090") {
        if (SkillAbilityEntity* skill = BattleManager::GetSkillAbilityEntity()) skill->mCooldownTime = 0;
    } else if (step == "guide1100" || step == "guide1110") {
        BattleManager::PauseBattle();
        PointAtFallenOpponent();
    } else if (step == "guide7010") {
        BattleManager::PauseBattle();
    }
}

void BattleDialog::EndGuideEvent(const std::string& step) {
    BattleContext& battle = *BattleContext::Instance;
    if (step == "guide1010") {
        StartFight();
        battle.mIsAIEnable = false;
    } else if (step == "guide1030") {
        BattleManager::Instance->mPlayerController->PlayerAttack();
    } else if (step == "guide1050" || step == "guide1090") {
        battle.mIsAIEnable = true;
    } else if (step == "guide1080") {
        mPveReady->IsHasGuide = true;
        battle.mIsAIEnable = false;
    } else if (step == "guide1100" || step == "guide1110") {
        if (const auto opponent = OpponentView()) opponent->SetFallTimePause(false);
    }
    const bool resumes = step == "guide1100" || step == "guide1120" || step == "guide7020";
    if (resumes && mBattleProgressType == BattleProgressType::Fighting) BattleManager::ResumeBattle();
}

// The lesson ends when the finger is lifted, or else once it has steered for long enough.
Routine BattleDialog::WatchJoystickLesson() {
    for (float steered = 0; steered < kJoystickLessonTime;) {
        co_await NextFrame{};
        if (BattleManager::Instance->mPlayerController->IsLongPress()) steered += Time::Delta();
    }
    GuideManager::FinishedCommand(GuideCommand::Drag_Joystick);
}

void BattleDialog::PointAtFallenOpponent() {
    const auto opponent = OpponentView();
    if (!opponent) return;
    mFallGuideMask->SetLocalPosition(mFallGuideMask->Parent()->ScreenToLocal(opponent->GetNode().ScreenPosition()));
    opponent->SetFallTimePause(true);
}

}  // namespace gf
