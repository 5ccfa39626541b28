#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/CustomBehaviour.h"

namespace gf {

class Image;
class NumberWidget;
class ShowNumberWidget;
class Text;

// One training slot: locked, empty, or a rooster with its level and its time to the cap. Layout: Train/TrainSlotItem.
class TrainSlotItem : public CustomBehaviour {
public:
    using Callback = std::function<void(int index, int64_t uid)>;

    void Describe(Fields& fields) override;

    // `uid` is 0 for an empty slot. The countdown is estimated here, and from then on runs by itself.
    void InitItem(int64_t uid, int index, Callback callback);
    void InitFreeSlot() { InitItem(0, mIndex, mCallBack); }

    void ButtonClick();

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Floats a gain over the slot after `delay` seconds.
    void ShowAddExp(int exp, float delay);
    int64_t GetTrainCockUID() const { return mCockUid; }

protected:
    void Start() override;

private:
    void UpdateCock();
    void UpdateDownTime();

    Ref<Image> mCockIcon;
    Ref<Node> mAddRoot, mOpenRoot, mLockRoot;
    Ref<NumberWidget> mCockLevel;
    Ref<Text> mDiamond, mDownTime;
    Ref<ShowNumberWidget> mShowNumberWidget;

    Callback mCallBack;
    int64_t mCockUid = 0;
    int mIndex = 0;
    int mDownTimeValue = 0;
};

}  // namespace gf
