#pragma once

#include "combat/engine/effects/EffectBase.h"
#include "combat/engine/kit/CollisionListener.h"

namespace gf::Brav::Combat {

// An effect that reports the units which walk into and out of it, through the CollisionListeners below it.
class ColliderBase : public EffectBase {
public:
    Signal<UnitEntity&> CollisionUnitEnter;
    Signal<UnitEntity&> CollisionUnitExit;
    // With this effect's own position.
    Signal<Vec3> CollisionWall;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Only units of the real teams in `affectGroupType` are reported.
    void InitCollider(GroupType affectGroupType);
};

class ColliderNormal : public ColliderBase {};

}  // namespace gf::Brav::Combat
