#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gf::Brav::Combat {

class UnitEntity;

// Sits on a trigger box and tells units from walls: whatever it touches that is no unit's body counts as a wall.
class CollisionListener : public gf::Component {
public:
    void OnTriggerEnter(BoxCollider& other) override;

    // Both get the point of the other box that is nearest to this node.
    Signal<UnitEntity&, Vec3> OnUnitEnter;
    Signal<const std::string& /*tag*/, Vec3> OnWallHit;
    Signal<UnitEntity&> OnUnitExit;

private:
    void FixedUpdate() override;

    std::vector<Ref<BoxCollider>> mTouching;
};

}  // namespace gf::Brav::Combat
