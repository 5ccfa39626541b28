#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace gf {

class CockChildItem;
class Image;
class MyCockInfo;
class Text;

// The card of a species. Layout: Widgets/SampleCockItem.
class SampleCockItem : public Component {
public:
    using Callback = std::function<void(int cockID)>;

    void Describe(Fields& fields) override;

    void InitItem(int cockID, int index = 0, Callback callback = {});
    // Marks a species that has been caught exactly once.
    void ShowNewFlag();
    // Frames the card if the species is its own, and answers whether it is.
    bool ShowSelect(int id);
    void ShowChildIndex(const MyCockInfo& cock);

    void ButtonClick();

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Fades the portrait of a species that is not yet in the atlas.
    void ShowSample();

private:
    Ref<Node> mSelectFrame;
    Ref<Image> mCockBg, mCockIcon, mCockQuality;
    Ref<Text> mCockName;
    Ref<Node> mHeterogeneous, mMyth, mNewImgObj;
    Ref<CockChildItem> mChildIndex;

    int mCockID = 0;
    Callback mCallBack;
};

}  // namespace gf
