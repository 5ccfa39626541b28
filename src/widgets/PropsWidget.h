#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"

namespace gf {

class Image;
class OpacityGroup;
class Text;

// The icon of one item, or of a species, with a line for its count. Layout: Widgets/PropsWidget.
// A tap goes to the callback; without one it opens the item's tip.
class PropsWidget : public Component {
public:
    using Callback = std::function<void(int propsID)>;

    // The colours of a cost that the player cannot meet, and can.
    static constexpr Color kShortColor = Color::FromRgb(0xf34d4e), kEnoughColor = Color::FromRgb(0xf1d9be);

    void Describe(Fields& fields) override;

    // Without the count line.
    void ShowProps(int propsID, Callback callback = {});
    void ShowPropNumber(int propsID, int64_t count, Callback callback = {});
    // A cost: "held/needed", or for money the amount alone, in red while the player is short of it.
    void ShowMySelfNumber(int propsID, int64_t count, Callback callback = {});
    // A species, with its name on the count line.
    void ShowCock(int cockID);

    // Dims the icon while the player holds none of the item.
    void ShowGroup(int propsID);
    // Frames the icon if the item is its own.
    void ShowSelect(int propID);
    void ShowHighLight(bool isShow);
    int GetPropID() const { return mPropsID; }

    void ButtonClick();

private:
    void InitProps(int propsID, Callback callback);

    Ref<Image> mPropsIcon, mCockIcon;
    Ref<Text> mPropsCount;
    Ref<Node> mSelect, mHighLight;
    Ref<OpacityGroup> CockBgGroup;

    int mPropsID = 0;
    int64_t mCount = 0;  // Also decides how big the heap of gold or diamonds is.
    Callback mCallBack;
};

}  // namespace gf
