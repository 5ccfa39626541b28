/*
 * Carries out the tutorial's steps during a fight. Two tables turn a step id into an action, one
 * run when the step starts and one when it ends, and a step may have an entry in both. The actions
 * work through shared state: the battle's pause, mIsAIEnable and the hold on a fallen opponent.
 * What one step sets may last until a later step undoes it, so related entries have to be changed
 * together.
 */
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

// Null when there is no player unit or it has no target; both callers check for that.
Ref<CustomGameUnitView> OpponentView() {
    const UnitEntity* player = BattleContext::Instance->mPlayerUnit;
    const UnitEntity* opponent = player ? player->Target() : nullptr;
    return opponent ? ViewOf(*opponent) : nullptr;
}

}  // namespace

const WordActions<BattleDialog>& BattleDialog::GuideStarts() {
    static const WordActions<BattleDialog> steps{
        {{"guide1020"},
         [](BattleDialog& self) {
             const auto& enemies = BattleContext::Instance->mEnemyTeamList;
             if (!enemies.empty()) enemies.front()->AddStatus(StatusType::SkillForbid, 1);
             self.StartRoutine(self.WatchJoystickLesson());
         }},
        {{"guide1050", "guide1090"},
         [](BattleDialog&) {
             if (SkillAbilityEntity* skill = BattleManager::GetSkillAbilityEntity()) skill->mCooldownTime = 0;
         }},
        {{"guide1100", "guide1110"},
         [](BattleDialog& self) {
             // The two steps end differently: guide1100 resumes the fight itself, while guide1110
             // only lets the opponent go and leaves resuming to guide1120.
             BattleManager::PauseBattle();
             self.PointAtFallenOpponent();
         }},
        {{"guide7010"}, [](BattleDialog&) { BattleManager::PauseBattle(); }},
    };
    return steps;
}

void BattleDialog::StartGuideEvent(const std::string& step) {
    GuideStarts().Run(*this, step);
}

const WordActions<BattleDialog>& BattleDialog::GuideEnds() {
    static const WordActions<BattleDialog> steps{
        {{"guide1010"},
         [](BattleDialog& self) {
             self.StartFight();
             // The end of guide1050 or guide1090 turns it back on.
             BattleContext::Instance->mIsAIEnable = false;
         }},
        {{"guide1030"}, [](BattleDialog&) { BattleManager::Instance->mPlayerController->PlayerAttack(); }},
        {{"guide1050", "guide1090"}, [](BattleDialog&) { BattleContext::Instance->mIsAIEnable = true; }},
        {{"guide1080"},
         [](BattleDialog& self) {
             self.mPveReady->IsHasGuide = true;
             BattleContext::Instance->mIsAIEnable = false;
         }},
        {{"guide1100"},
         [](BattleDialog& self) {
             self.ReleaseFallenOpponent();
             self.ResumeIfFighting();
         }},
        {{"guide1110"}, [](BattleDialog& self) { self.ReleaseFallenOpponent(); }},
        {{"guide1120", "guide7020"}, [](BattleDialog& self) { self.ResumeIfFighting(); }},
    };
    return steps;
}

void BattleDialog::EndGuideEvent(const std::string& step) {
    GuideEnds().Run(*this, step);
}

void BattleDialog::ReleaseFallenOpponent() {
    if (const auto opponent = OpponentView()) opponent->SetFallTimePause(false);
}

void BattleDialog::ResumeIfFighting() {
    // A step can end while no fight is in progress, and then the battle is left as it is.
    if (mBattleProgressType == BattleProgressType::Fighting) BattleManager::ResumeBattle();
}

// The lesson ends when the finger is lifted, or else once it has steered for long enough.
Routine BattleDialog::WatchJoystickLesson() {
    // Only frames in which IsLongPress holds add to the sum, and a break does not reset it: 2 of
    // steering, a rest and 1 more reach the limit of 3.
    for (float steered = 0; steered < kJoystickLessonTime;) {
        co_await NextFrame{};
        if (BattleManager::Instance->mPlayerController->IsLongPress()) steered += Time::Delta();
    }
    GuideManager::FinishedCommand(GuideCommand::Drag_Joystick);
}

void BattleDialog::PointAtFallenOpponent() {
    const auto opponent = OpponentView();
    if (!opponent) return;
    // The mask's position is relative to its parent, so the opponent's screen position is
    // converted into the parent's space first.
    mFallGuideMask->SetLocalPosition(mFallGuideMask->Parent()->ScreenToLocal(opponent->GetNode().ScreenPosition()));
    opponent->SetFallTimePause(true);
}

}  // namespace gf
