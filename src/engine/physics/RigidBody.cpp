/*
 * Stores the requested move until a physics step, and keeps the body registered with PhysicsWorld
 * while it is enabled.
 */
#include "engine/physics/RigidBody.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace gf {

void RigidBody::MovePosition(Vec2 target) {
    // A NaN or infinity in either coordinate makes the sum non-finite.
    if (!std::isfinite(target.x + target.y)) throw std::invalid_argument("a body was sent to no finite place");
    mTarget = target;
}

void RigidBody::Teleport(Vec2 position) {
    // A pending move would otherwise outlive the jump.
    mTarget.reset();
    GetNode().SetWorldPosition(position);
    PhysicsWorld::Instance().ForgetPlace(*this);
}

void RigidBody::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void RigidBody::OnDisable() {
    mTarget.reset();
    PhysicsWorld::Instance().Remove(*this);
}

}  // namespace gf
