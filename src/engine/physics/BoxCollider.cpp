/*
 * Describes a box in its node's units, converts it to world space on request, and is registered
 * with PhysicsWorld for as long as it is enabled.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/data/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace gf {

void BoxCollider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("boxSize", mSize);
    fields.Add("offset", mOffset);
    fields.Add("trigger", mTrigger);
}

const std::string& BoxCollider::Layer() const {
    const Node* node = &GetNode();
    while (node->Layer().empty() && node->Parent()) node = node->Parent();
    return node->Layer();
}

// Taking the absolute size keeps minimum below maximum before the transform, even for a negative
// boxSize.
Rect BoxCollider::Bounds() const {
    const Vec2 half = glm::abs(mSize) / 2.0f;
    return GetNode().ToWorld().Apply(Rect{mOffset - half, mOffset + half});
}

// A point inside the box comes back unchanged.
Vec2 BoxCollider::ClosestPoint(Vec2 point) const {
    const Rect bounds = Bounds();
    return glm::clamp(point, bounds.min, bounds.max);
}

void BoxCollider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void BoxCollider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

}  // namespace gf
