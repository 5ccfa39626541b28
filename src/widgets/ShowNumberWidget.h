#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace gf {

class Image;
class OpacityGroup;
class Text;

// A gain with its item's icon, which rises, fades and destroys its node within a second.
class ShowNumberWidget : public Component {
public:
    void Describe(Fields& fields) override;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Does nothing for an item that the table lacks.
    void InitItem(int64_t count, int propsID);

private:
    Ref<Text> mCount;
    Ref<Image> mPropIcon;
    Ref<OpacityGroup> mCanvasGroup;
};

}  // namespace gf
