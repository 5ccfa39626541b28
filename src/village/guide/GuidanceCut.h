#pragma once

#include "engine/scene/Node.h"
#include "village/guide/GuideItem.h"

namespace gf {

class HoleMask;

// Whether a touch at that screen point would land on something else than the target or a part of it.
bool IsCoveredAt(const Node& target, Vec2 point);
// Whether a hint's target is on the screen and nothing lies in front of its middle.
bool IsHintVisible(const Node& target);

// Lets the pointer through its node over one target, and nowhere else.
class GuidanceEventPenetrate : public Component {
public:
    void SetTargetImage(Node* target) { targetImage = target; }
    // Whether this node takes a touch at that screen point.
    bool IsRaycastLocationValid(Vec2 point) const { return !targetImage || !targetImage->ScreenRect().Contains(point); }
    // It also takes a touch over the target that a neighbour would get, which could open a dialog in the step's way.
    bool AcceptsPoint(Vec2 point) const override;

private:
    Ref<Node> targetImage;
    mutable bool mIsLookingBeneath = false;
};

// The tutorial's spotlight: a layer over the whole screen, whose hole closes in on the target and stays on it.
class GuidanceCut : public Component {
public:
    void Describe(Fields& fields) override;

    // Without `isShowMask` the layer is clear, but still blocks. Without a target it has no hole.
    void Init(Node* target, GuideShape shape, bool isShowMask);
    // From a point of the screen into this node's space.
    Vec2 WorldToCanvasPos(Vec2 point) const { return GetNode().ScreenToLocal(point); }

private:
    void LateUpdate() override;
    void PlaceHole(Vec2 size);

    Ref<HoleMask> mMaskImage;
    float mShrinkTime = 0.3f;

    Ref<Node> mTarget;
    GuideShape mShape = GuideShape::Circle;
    float shrinkVelocityX = 0, shrinkVelocityY = 0;
};

}  // namespace gf
