#pragma once

#include "engine/ui/Graphic.h"

namespace gf {

// The node's rectangle in a flat colour, less a see-through hole with rounded corners. The hole is only a look: to let
// the pointer through it, add a component that overrides AcceptsPoint.
// Layout fields: holeCenter, holeSize, holeRadius.
class HoleMask : public Graphic {
public:
    void Describe(Fields& fields) override;

    // In the node's space. A corner radius of half the size or more makes a circle.
    void SetHole(Vec2 center, Vec2 size, float cornerRadius);
    Vec2 HoleSize() const { return mSize; }

    // Seams for the tests: nothing in the game calls these.
    Vec2 HoleCenter() const { return mCenter; }

private:
    void Draw(Painter& painter) override;

    Vec2 mCenter, mSize;
    float mRadius = 0;
};

}  // namespace gf
