#pragma once

#include "combat/engine/CombatTypes.h"
#include "engine/scene/Component.h"

namespace gf::Brav::Combat {

// Sits on a hit box of a rooster's model and reports the bodies that it touches, but not walls or other hit boxes.
class AttackListenner : public gf::Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(BoxCollider& other) override;

    ColliderType mColliderType = ColliderType::Body;
    // Gets the point of the other body that is nearest to this box's node.
    std::function<void(ColliderType, Vec2 point)> OnTriggerEnterCB;
};

}  // namespace gf::Brav::Combat
