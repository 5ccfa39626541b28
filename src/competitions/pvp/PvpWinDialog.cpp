/*
 * Presents a match by setting the score kept in RunningManager against the player's present score,
 * and changes neither. Start picks the winning or the losing half of the layout, and both share
 * the entrance and rank helpers. The button clears the dialogs and goes back to the main scene,
 * leaving word there to open the lobby.
 */
#include "competitions/pvp/PvpWinDialog.h"

#include <fmt/format.h>

#include "competitions/pvp/PvpDisplay.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "model/player/UserModel.h"
#include "model/run/RunningManager.h"
#include "tables/pvp/StaticPvpLevelDraw.h"
#include "widgets/Cocklimit.h"

namespace gf {
namespace {

constexpr float kEntranceSeconds = 0.533f;
constexpr float kMarkPopSeconds = 0.2f;

int64_t OldScore() {
    return RunningManager::Instance->PvpMyScore;
}

int64_t NewScore() {
    return UserModel::Instance().mPvpInfo->pvpScore;
}

// Play has to come first because it empties the queue. With a delay above zero, "idle" takes over
// once "start" has run that long, even if its clip is longer.
void PlayEntrance(Animator& banner) {
    banner.Play("start", Repeat::Once);
    banner.Queue("idle", Repeat::Loop, kEntranceSeconds);
}

// Shows the rank after the match, and hides the stars not earned instead of dimming them.
void ShowRank(Image& badge, const std::vector<Ref<Node>>& stars) {
    const int rank = UserModel::Instance().GetPvpLevel();
    PvpDisplay::ShowBadge(rank, badge);
    PvpDisplay::ShowFirst(stars, PvpStars(rank));
}

}  // namespace

void PvpWinDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mSegmentImg, mSegmentTxt, mUpObj, mStarObjs, mWinObjs, mWinRoot, mWinSkeletonGraphic);
    GF_FIELDS(fields, mLoseSkeletonGraphic, mLoseRoot, mLoseSegmentImg, mLoseSegmentTxt, mLoseStarObjs, MyCockLimits);
    GF_HANDLER(fields, ButtonClick);
}

void PvpWinDialog::Start() {
    GetParameter<bool>("IsWin") ? ShowWin() : ShowLoss();
}

void PvpWinDialog::ShowWin() {
    mWinRoot->SetActive(true);
    PlayEntrance(*mWinSkeletonGraphic);
    ShowWinMarks();
    ShowRank(*mSegmentImg, mStarObjs);
    const int oldRank = StaticDataInterface::PvpLevelDraw.GetPvpLevel(OldScore());
    // Only a new tier counts as a promotion: 31 to 32 leaves the mark hidden, 35 to 41 shows it.
    mUpObj->SetActive(PvpTier(oldRank) < PvpTier(UserModel::Instance().GetPvpLevel()));
    mSegmentTxt->SetText(fmt::format("{}<color=green> +{}</color>", OldScore(), NewScore() - OldScore()));
}

void PvpWinDialog::ShowWinMarks() {
    // The win that earns a chest has already set the count back to 0.
    const bool completesRow = GetParameter<int64_t>("oldWinTime") + 1 == std::ssize(mWinObjs);
    // With three marks and an old count of 2, all three are shown although the model already reads
    // 0. With an old count of 0, the model's own count is used.
    const int64_t wins = completesRow ? std::ssize(mWinObjs) : UserModel::Instance().mPvpInfo->pvpWinTimes;
    PvpDisplay::ShowFirst(mWinObjs, wins);
    // With no win to show there is no newest mark, and at() would throw below.
    if (wins < 1) return;

    const Ref<Node>& newest = mWinObjs.at(wins - 1);
    // Only the newest mark grows from nothing; the earlier ones stand at full size from the start.
    newest->SetLocalScale(0.0f);
    Tween::Scale(newest, 1.0f, kMarkPopSeconds).SetEase(Ease::Linear);
}

void PvpWinDialog::ShowLoss() {
    mLoseRoot->SetActive(true);
    PlayEntrance(*mLoseSkeletonGraphic);
    const auto& lineUp = RunningManager::Instance->PvpMyCocks;
    // Stops at the shorter list, so a smaller line-up leaves the spare widgets as the layout has
    // them.
    for (size_t i = 0; i < MyCockLimits.size() && i < lineUp.size(); ++i) MyCockLimits[i]->Init(lineUp[i].UID);
    ShowRank(*mLoseSegmentImg, mLoseStarObjs);
    // Subtracted the other way round than for a win, as the text supplies the minus: 1200 to 1180
    // reads "1200 -20".
    mLoseSegmentTxt->SetText(fmt::format("{}<color=red> -{}</color>", OldScore(), OldScore() - NewScore()));
}

void PvpWinDialog::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    DialogManager::Instance->DestroyAllDialog();
    EngineHelper::LoadSceneAsync(Constant::MainScene);
    // The lobby is only named here, since opening it now would put it in the scene that is being
    // left.
    RunningManager::Instance->OpenDialog = Constant::PvpDialog;
}

}  // namespace gf
