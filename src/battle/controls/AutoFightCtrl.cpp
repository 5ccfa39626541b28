/*
 * Switches automatic fighting on and off and keeps the choice in Prefs. Start shows the lock and
 * restores the saved state; later changes come from ButtonClick. Both go through SwitchAuto, which
 * sets the battle flag, the time scale and the look of the controls together, while Update fades
 * the indicator towards mTargetAlpha.
 */
#include "battle/controls/AutoFightCtrl.h"

#include "battle/BattleManager.h"
#include "battle/controls/PlayerController.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/formulas/Eligibility.h"
#include "tables/StaticConfig.h"

namespace gf {

namespace {

constexpr float kAutoTimeScale = 1.5f;
constexpr float kDimmedControlsAlpha = 0.5f;
constexpr float kSwitchedOffAlpha = 0.7f;
constexpr float kFadeSpeed = 3;

}  // namespace

void AutoFightCtrl::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mAutoBtn, mOperationNode, mAutoFightNode, mAutoLock, mAutoLockText);
    GF_HANDLER(fields, ButtonClick, "StopAutoFight", "AutoFight");
}

void AutoFightCtrl::Start() {
    mAutoLock->SetActive(!IsUnlocked());
    mAutoLockText->SetText(UnlockText());
    SwitchAuto(Prefs::GetInt(Constant::KEY_IS_AUTO_BATTLE) == 1);
}

int AutoFightCtrl::UnlockKey() {
    return StaticDataInterface::Configs.GetIntDataById("AutomaticGameLevel");
}

bool AutoFightCtrl::IsUnlocked() {
    return GameFunction::IsOpenFunction(UnlockKey());
}

std::string AutoFightCtrl::UnlockText() {
    // The key packs two numbers into one: if kStageKeysPerChapter were 100, a key of 203 would
    // read 2-3.
    return fmt::format("通关{0}-{1}后解锁", UnlockKey() / kStageKeysPerChapter, UnlockKey() % kStageKeysPerChapter);
}

void AutoFightCtrl::Update() {
    // The step grows with the frame time: a delta of 1/60 moves the alpha by 0.05.
    mAutoFightNode->SetAlpha(MoveTowards(mAutoFightNode->Alpha(), mTargetAlpha, kFadeSpeed * Time::Delta()));
}

void AutoFightCtrl::SwitchAuto(bool isAuto) {
    BattleManager::Instance->mIsAutoBattle = isAuto;
    BattleManager::UpdateTimeScale(isAuto ? kAutoTimeScale : 1);
    // A walk ordered by the player lasts until it is stopped, so it would otherwise run on under
    // the computer.
    if (isAuto) PlayerController::StopMove();

    mOperationNode->SetAlpha(isAuto ? kDimmedControlsAlpha : 1);
    mAutoFightNode->SetActive(isAuto);
    // Switching on starts from transparent and leaves the fade to Update; switching off hides the
    // node at once.
    mAutoFightNode->SetAlpha(0);
    mTargetAlpha = isAuto ? 1 : 0;
    mAutoBtn->SetAlpha(isAuto ? 1 : kSwitchedOffAlpha);
    Prefs::SetInt(Constant::KEY_IS_AUTO_BATTLE, isAuto ? 1 : 0);
}

void AutoFightCtrl::ButtonClick(const std::string& eventName) {
    AudioManager::PlayDefaultClickSound();
    if (eventName == "StopAutoFight") return SwitchAuto(false);
    if (eventName != "AutoFight") return;
    // Only this way in asks for the unlock; stopping works regardless.
    if (IsUnlocked()) return SwitchAuto(!BattleManager::Instance->mIsAutoBattle);
    DialogManager::AddTipDialog(UnlockText());
}

}  // namespace gf
