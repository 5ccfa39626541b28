#pragma once

#include "engine/scene/Component.h"

namespace gf {

// Nothing of the node or below it is drawn, or catches the pointer, outside its rectangle.
class Clip : public Component {
public:
    bool AcceptsPoint(Vec2 screenPoint) const override;

private:
    void Affect(Painter& painter) override;
};

}  // namespace gf
