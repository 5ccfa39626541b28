#pragma once

#include "engine/scene/Component.h"

namespace gf {

// An upright box that follows its node's position and scale, mirroring included.
//
//     <BoxCollider boxSize="2.1 2" offset="0 1" trigger="false"/>
//
// A solid box is the shape of the RigidBody on its node, or a wall when there is none. A trigger blocks nothing: the
// components on its node get OnTriggerEnter once for each box that it begins to overlap, also when it is switched on
// while already overlapping. That is reported after the physics step. Switching either box off forgets the pair.
class BoxCollider : public Component {
public:
    void Describe(Fields& fields) override;

    // In the node's own units.
    Vec2 Size() const { return mSize; }
    void SetSize(Vec2 size) { mSize = size; }
    Vec2 Offset() const { return mOffset; }
    void SetOffset(Vec2 offset) { mOffset = offset; }
    bool IsTrigger() const { return mTrigger; }

    // The node's layer, or else that of its nearest ancestor with one.
    const std::string& Layer() const;
    // In world units.
    Rect Bounds() const;
    Vec2 ClosestPoint(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 mSize{1, 1};
    Vec2 mOffset;
    bool mTrigger = false;
};

}  // namespace gf
