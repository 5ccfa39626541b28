#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// One place of a team that the player puts together: empty, or a rooster with its fight power.
class TeamSlot : public Component {
public:
    using Callback = std::function<void(int64_t uid, int index)>;

    void Describe(Fields& fields) override;

    // A rooster that the player does not own leaves the place empty. Without a callback it ignores presses.
    void InitCockItem(int64_t uid, int index, Callback callback = {});
    // A bare species, without fight power.
    void ShowCockIcon(int cockID);

    void ButtonClick();

    // 0 for an empty place.
    int64_t UID = 0;

protected:
    Ref<Text> mCockName;  // For a kind of slot whose layout has one.

private:
    void ShowFilled(bool isFilled);

    Ref<Image> mCockBg, mCockIcon, mCockQuality;
    Ref<Text> mCockFightPower;  // Shown and hidden by its parent.
    Ref<Node> mCockRoot, mAddRoot;
    Ref<Node> mHeterogeneous, mMyth;

    int mIndex = 0;
    Callback mCallBack;
};

}  // namespace gf
