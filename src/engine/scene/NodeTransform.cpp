/*
 * Works out a node's rectangle and matrices from its stored position, angles, anchors, pivot and
 * sizeBeyondAnchors. The position is kept relative to a point that anchors and pivot pick out in
 * the parent's rectangle, so that rectangle is resolved first, and the matrices are then
 * multiplied along the chain of parents.
 */
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace gf {

Vec3 Node::LocalPosition() const {
    return mData.position + Vec3(AnchorPoint(ParentRect()), 0);
}

void Node::SetLocalPosition(Vec3 position) {
    mData.position = position - Vec3(AnchorPoint(ParentRect()), 0);
}

Vec3 Node::WorldPosition() const {
    float z = 0;
    for (const Node* node = this; node; node = node->mParent) z += node->mData.position.z;
    return {ToWorld().origin, z};
}

void Node::SetWorldPosition(Vec3 position) {
    // The node must have a parent. World z is a plain sum up the tree: under a parent at 5, a
    // wanted 7 leaves 2.
    SetLocalPosition(Vec3(mParent->WorldToLocal(position), position.z - mParent->WorldPosition().z));
}

Affine Node::ToParent(const Rect& parentRect, Vec2 scale) const {
    // A flat matrix can show a turn about y only as a change of width: 60 degrees halves it, 180
    // mirrors it.
    if (mData.angles.y != 0) scale.x *= std::cos(glm::radians(mData.angles.y));
    if (mData.angles.x != 0) scale.y *= std::cos(glm::radians(mData.angles.x));
    const Vec2 anchor = AnchorPoint(parentRect);
    const Vec2 origin{anchor.x + mData.position.x, anchor.y + mData.position.y};
    if (mData.angles.z == 0) return {{scale.x, 0}, {0, scale.y}, origin};
    const float cos = std::cos(glm::radians(mData.angles.z));
    const float sin = std::sin(glm::radians(mData.angles.z));
    // Scale applies before rotation: at 90 degrees, scale (2, 1) sends the x axis to (0, 2) and
    // the y axis to (-1, 0).
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, origin};
}

Affine Node::ToWorld() const {
    return mParent ? mParent->ToWorld() * ToParent() : Affine{};
}

Affine Node::ToScreen() const {
    return IsInterface() ? ToWorld() : Camera::WorldToScreenTransform() * ToWorld();
}

bool Node::IsInterface() const {
    return GetComponentInParent<Canvas>();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    mData.anchorMin = min;
    mData.anchorMax = max;
}

void Node::SetSize(Vec2 size) {
    // Inverts the sum in LocalRect, so set the anchors first: in a parent 200 wide, anchors 0.25
    // and 0.75 span 100, and size 120 stores 20.
    mData.sizeBeyondAnchors = size - ParentRect().Size() * (mData.anchorMax - mData.anchorMin);
}

Vec2 Node::OffsetMin() const {
    return AnchoredPosition() - mData.sizeBeyondAnchors * mData.pivot;
}

Vec2 Node::OffsetMax() const {
    return OffsetMin() + mData.sizeBeyondAnchors;
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    mData.sizeBeyondAnchors = max - min;
    SetAnchoredPosition(min + mData.sizeBeyondAnchors * mData.pivot);
}

Rect Node::ParentRect() const {
    if (!mParent) return {};
    // A parent's rectangle depends on its own parent's only when it stretches.
    const bool stretches = mParent->mData.anchorMin != mParent->mData.anchorMax;
    return mParent->LocalRect(stretches ? mParent->ParentRect() : Rect{});
}

// These two run for every node in every frame, so they keep to plain floats.
Rect Node::LocalRect(const Rect& parent) const {
    const Data& d = mData;
    const float width = (parent.max.x - parent.min.x) * (d.anchorMax.x - d.anchorMin.x) + d.sizeBeyondAnchors.x;
    const float height = (parent.max.y - parent.min.y) * (d.anchorMax.y - d.anchorMin.y) + d.sizeBeyondAnchors.y;
    // The pivot is the origin: width 100 with pivot 0.25 runs from -25 to 75.
    return {{-width * d.pivot.x, -height * d.pivot.y}, {width * (1 - d.pivot.x), height * (1 - d.pivot.y)}};
}

Vec2 Node::AnchorPoint(const Rect& parent) const {
    const Data& d = mData;
    // The pivot interpolates between the anchors: for a parent from -100 to 100, anchors 0 and 0.5
    // with pivot 0.5 give 0.25, which is -50.
    return {
        parent.min.x + (parent.max.x - parent.min.x) * (d.anchorMin.x + (d.anchorMax.x - d.anchorMin.x) * d.pivot.x),
        parent.min.y + (parent.max.y - parent.min.y) * (d.anchorMin.y + (d.anchorMax.y - d.anchorMin.y) * d.pivot.y)};
}

}  // namespace gf
