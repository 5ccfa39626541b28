#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace gf {

// Makes the solid BoxCollider on its node movable. It never passes through a wall or another body, however far it is
// sent in one step, and it shoves a body that stands in its way. It has no momentum: only moves displace it.
// Writing the node's position is such a move too, corrected in the next step; Teleport is not.
class RigidBody : public Component {
public:
    // Heads for a world position in the next physics step. The last call before the step wins.
    void MovePosition(Vec2 target);
    // Puts the node at a world position at once, whatever lies between.
    void Teleport(Vec2 position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    std::optional<Vec2> mTarget;
};

}  // namespace gf
