#pragma once

#include <cstdint>
#include <functional>

#include "care/breeding/MatingCountdown.h"
#include "engine/scene/Node.h"

namespace gf {

class CockChildItem;
class Image;
class Text;

// One nest of the breeding house: locked, empty, or holding a job's egg. Layout: Mating/MatingItem.
class MatingItem : public Component {
public:
    using Callback = std::function<void(int64_t matingID, int index)>;

    void Describe(Fields& fields) override;

    // `uid` is the job's id; 0 for an empty nest.
    void InitItem(int64_t uid, int index, Callback callback);
    void ButtonClick();

private:
    void Update() override;
    void ShowJob();
    void ShowDownTime();

    Ref<Image> mEggIcon;
    Ref<CockChildItem> mCockChildItem;
    Ref<Text> mDownTime, mDiamond;
    Ref<Node> mOpenRoot, mLockRoot;

    Callback mCallBack;
    int64_t mMatingUid = 0;
    int mIndex = 0;
    MatingCountdown mCountdown{.mInterval = 1};
};

}  // namespace gf
