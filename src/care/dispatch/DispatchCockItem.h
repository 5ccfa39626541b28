#pragma once

#include <cstdint>
#include <functional>
#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// One of the three places of a team. Layout: Dispatch/DispatchCockItem.
class DispatchCockItem : public Component {
public:
    using Callback = std::function<void(int64_t uid, int index)>;

    void Describe(Fields& fields) override;

    // A UID that the player does not own leaves the place empty. Without a callback it ignores presses.
    void InitCockItem(int64_t uid, int index, Callback callback = {});
    // The species alone, for a rooster that has left the roster since it set out.
    void ShowCockIcon(int cockID);

    void ButtonClick();

    int64_t UID = 0;

private:
    Ref<Image> mCockBg, mCockIcon, mCockQuality;
    Ref<Text> mCockName;
    Ref<Text> mCockFightPower;  // Shown and hidden by its parent.
    Ref<Node> mCockRoot, mAddRoot, mHeterogeneous, mMyth;

    int mIndex = 0;
    Callback mCallBack;
};

}  // namespace gf
