/*
 * Shows the win or the loss half of the result panel and leads out of the game or into another
 * round. Start keeps the callback that a loss brings, and ButtonClick runs it on a retry.
 */
#include "minigames/tiles/CockGameOverDialog.h"

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/rules/EventRules.h"
#include "widgets/Cocklimit.h"

namespace gf {

void CockGameOverDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mWinRootObj, mLoseRootObj, mWinGetObj, mWinSkeleton, mLoseSkeleton, cocklimit);
    GF_HANDLER(fields, ButtonClick, "CloseBtn", "RetryBtn");
}

void CockGameOverDialog::Start() {
    const bool isWin = GetParameter<bool>("IsWin");
    mRetryActionCall = GetParameter<std::function<void()>>("callback");
    mWinRootObj->SetActive(isWin);
    mWinGetObj->SetActive(isWin);
    mLoseRootObj->SetActive(!isWin);
    Animator& banner = isWin ? *mWinSkeleton : *mLoseSkeleton;
    banner.Play("start");
    banner.Queue("idle");
    if (isWin) cocklimit->Init(GetParameter<int64_t>("id"));
}

void CockGameOverDialog::ButtonClick(const std::string& name) {
    AudioManager::PlayDefaultClickSound();
    if (name == "CloseBtn") DialogManager::Instance->DestroyAllDialog();
    if (name != "RetryBtn") return;
    // Comes before the callback, which deals again and reads the play counts afresh.
    ApiHelper::StartPlaySheep();
    // A win passes no callback, so this may be empty.
    if (mRetryActionCall) mRetryActionCall();
    Close();
}

}  // namespace gf
