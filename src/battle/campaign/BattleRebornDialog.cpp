/*
 * Counts down once a second and reports one answer. Running out, closing and a finished video all
 * end in Result, which stops the countdown, runs the callback and closes the dialog.
 */
#include "battle/campaign/BattleRebornDialog.h"

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/EventWindows.h"

namespace gf {

namespace {

// The way out appears late, so that a hand still hammering the attack button does not hit it.
constexpr int kCancelShownAt = 8;

}  // namespace

void BattleRebornDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mColddown, mCancel);
    GF_HANDLER(fields, ButtonEvent, "Close", "Reborn");
}

void BattleRebornDialog::Start() {
    mCallback = GetParameter<std::function<void(bool)>>("Callback");
    mCancel->SetActive(false);
    mColddown->SetText(mCurTime);
    StartScheduler([this] { CountDown(); }, 1, -1);
}

void BattleRebornDialog::CountDown() {
    // The display starts at 10. The second tick brings 8 and the way out, and the tenth brings 0,
    // which counts as a refusal.
    if (--mCurTime <= 0) return Result(false);
    mColddown->SetText(mCurTime);
    if (mCurTime == kCancelShownAt) mCancel->SetActive(true);
}

void BattleRebornDialog::ButtonEvent(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "Close") {
        Result(false);
    } else if (button == "Reborn") {
        GameFunction::ShowRewardAd(DataConstant::AdPosition_BattleReborn, WhileAlive(this, [this] { Result(true); }));
    }
}

void BattleRebornDialog::Result(bool isReborn) {
    RemoveAllScheduler();
    // Emptied before it runs, so a second call of Result finds no callback to run.
    if (const auto callback = std::exchange(mCallback, {})) callback(isReborn);
    // The callback may already have led to the dialog's destruction.
    if (!GetDestroy()) Close();
}

}  // namespace gf
