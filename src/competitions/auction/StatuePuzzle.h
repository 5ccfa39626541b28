#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/CustomBehaviour.h"

namespace gf {

class Animator;
class Image;
class Text;

// Before a statue goes under the hammer, the player has a minute to pick the genuine one out of three look-alikes.
// The candidates are shown in the stage's own picture, and the one picked is the one sold.
class StatuePuzzle : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    // `onTimeUp` runs when the player declines more time.
    void Begin(int cockID, Image& stagePicture, std::function<void()> onTimeUp);
    // `step` is -1 or 1.
    void Browse(int step);
    // Leaves the candidate on show on the stage.
    void End();

    bool IsOpen() const { return mScheduleIDFindDiff != kNoTimer; }
    bool ShowsGenuine() const;
    // The clock stands still while this answers true.
    void HoldClockWhile(std::function<bool()> isHeld) { mIsClockHeld = std::move(isHeld); }

protected:
    void Awake() override;

private:
    static constexpr int64_t kNoTimer = -1;

    void ShowControls(bool isShow);
    void ShowCandidate();
    void ResetClock();
    void ShowClock();
    void CountDown();
    void OfferMoreTime();

    Ref<Node> mLeftStatueButton, mRightStatueButton, mOkSelectButton;
    Ref<Node> mStatueRealRoot;
    Ref<Image> mCockStatueIcon;  // The genuine look, to compare with.
    Ref<Node> MCount;
    Ref<Text> mCount;
    Ref<Image> mSlider;
    Ref<Text> mDownTime;
    Ref<Animator> animator;   // Slides the panel in and out.
    Ref<Animator> animation;  // Hides the change of candidates, so that the differences do not flicker.
    int mDownTimeValue = 60;

    Ref<Image> mStagePicture;
    int mCockID = 0;
    std::vector<int> mCockStatueList;  // The candidates' variants.
    int mSelectStatueIndex = 0;
    float mCurDownTimeValue = 0;
    int64_t mScheduleIDFindDiff = kNoTimer;
    std::function<bool()> mIsClockHeld;
    std::function<void()> mOnTimeUp;
};

}  // namespace gf
