/*
 * Runs a timed choice among shuffled looks of one statue. Begin draws the candidates and starts a
 * repeating CountDown, Browse moves the selection and redraws the stage picture, and End stops the
 * timer while leaving that picture as it is. The timer's ID doubles as the open flag. Begin must
 * come first, since the other steps use the picture and the list it stores. When the time is up,
 * the player either gets a refilled clock or the caller's onTimeUp runs.
 */
#include "competitions/auction/StatuePuzzle.h"

#include <fmt/format.h>

#include <algorithm>

#include "competitions/auction/AuctionLot.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/DataConstant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/RandomHelper.h"
#include "model/formulas/EventWindows.h"

namespace gf {
namespace {

constexpr int kCandidates = 3;
constexpr int kFakeVariants = 3;  // Numbered from 1.
// Both x values are negative, so the picture stays mirrored while it zooms instead of turning
// over.
constexpr Vec3 kInspectedScale{-1.5f, 1.5f, 1}, kRestingScale{-1, 1, 1};
constexpr float kZoomSeconds = 0.1f;

std::vector<int> DrawCandidates() {
    std::vector<int> variants{AuctionLot::kGenuine};
    // The draw counts from 0 and the fakes from 1, so draws of 2 and 0 become fakes 3 and 1.
    for (const int fake : RandomData::RandomNum(kCandidates - 1, kFakeVariants, false)) variants.push_back(fake + 1);
    return RandomHelper::RandomSortList(variants);
}

}  // namespace

void StatuePuzzle::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mLeftStatueButton, mRightStatueButton, mOkSelectButton, mStatueRealRoot, mCockStatueIcon, MCount,
              mCount, mSlider, mDownTime, animator, animation, mDownTimeValue);
}

void StatuePuzzle::Awake() {
    animator->SetEnabled(false);
    ShowControls(false);
}

void StatuePuzzle::Begin(int cockID, Image& stagePicture, std::function<void()> onTimeUp) {
    mCockID = cockID;
    // Only the address is kept: the picture must live until End has zoomed it back.
    mStagePicture = &stagePicture;
    mOnTimeUp = std::move(onTimeUp);
    mCockStatueList = DrawCandidates();
    mSelectStatueIndex = 0;

    AuctionLot::ShowStatue(cockID, AuctionLot::kGenuine, *mCockStatueIcon);
    ResetClock();
    // Must precede ShowCandidate, because it switches on both arrows and ShowCandidate then hides
    // the one that leads nowhere.
    ShowControls(true);
    ShowCandidate();
    animator->SetEnabled(true);
    Tween::Scale(&stagePicture.GetNode(), kInspectedScale, kZoomSeconds);
    mScheduleIDFindDiff = StartScheduler([this] { CountDown(); }, 0, -1);
}

void StatuePuzzle::Browse(int step) {
    if (!IsOpen()) return;
    mSelectStatueIndex = std::clamp(mSelectStatueIndex + step, 0, kCandidates - 1);
    ShowCandidate();
    animation->Play("Implicit");
}

void StatuePuzzle::End() {
    // Clearing the ID together with the timer makes IsOpen false at once, so Browse ignores later
    // clicks.
    RemoveScheduler(std::exchange(mScheduleIDFindDiff, kNoTimer));
    ShowControls(false);
    animator->SetTrigger("IsClose");
    Tween::Scale(&mStagePicture->GetNode(), kRestingScale, kZoomSeconds);
}

// Still valid after End, which leaves the list and the index alone. Before the first Begin the
// list is empty and at() throws.
bool StatuePuzzle::ShowsGenuine() const {
    return mCockStatueList.at(mSelectStatueIndex) == AuctionLot::kGenuine;
}

void StatuePuzzle::ShowControls(bool isShow) {
    for (Node* node : {mLeftStatueButton, mRightStatueButton, mOkSelectButton, mStatueRealRoot, MCount})
        node->SetActive(isShow);
}

void StatuePuzzle::ShowCandidate() {
    AuctionLot::ShowStatue(mCockID, mCockStatueList.at(mSelectStatueIndex), *mStagePicture);
    mLeftStatueButton->SetActive(mSelectStatueIndex > 0);
    mRightStatueButton->SetActive(mSelectStatueIndex < kCandidates - 1);
    mCount->SetText(fmt::format("{}/{}", mSelectStatueIndex + 1, kCandidates));
}

void StatuePuzzle::ResetClock() {
    mCurDownTimeValue = static_cast<float>(mDownTimeValue);
    ShowClock();
}

void StatuePuzzle::ShowClock() {
    mSlider->SetFillAmount(mCurDownTimeValue / static_cast<float>(mDownTimeValue));
    // The fraction is cut off, so 59.9 shows as 59 and the whole last second shows as 0.
    mDownTime->SetText(static_cast<int>(mCurDownTimeValue));
}

// A clock that has run out stays at 0 until a video refills it; the player may still choose meanwhile.
void StatuePuzzle::CountDown() {
    // The timer keeps ticking after the clock has run out. Returning here is what keeps the offer
    // from opening again on every tick.
    if (mCurDownTimeValue <= 0 || (mIsClockHeld && mIsClockHeld())) return;
    mCurDownTimeValue = std::max(mCurDownTimeValue - Time::Delta(), 0.0f);
    ShowClock();
    if (mCurDownTimeValue <= 0) OfferMoreTime();
}

// Refilling the value is enough to resume, as the timer was never removed. Both answers can come
// much later, so they are bound to the life of the puzzle.
void StatuePuzzle::OfferMoreTime() {
    const auto refill = WhileAlive(this, [this] { ResetClock(); });
    DialogManager::AddVideoPopDialog(
        "是否观看广告，恢复时间？",
        [refill] { GameFunction::ShowRewardAd(DataConstant::AdPosition_Receove_Auction_Time, refill); },
        WhileAlive(this, [this] { mOnTimeUp(); }));
}

}  // namespace gf
