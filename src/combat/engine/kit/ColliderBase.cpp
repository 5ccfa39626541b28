/*
 * Passes on what the CollisionListeners under this node report as signals of the effect, leaving
 * out units whose team is not in the wanted group.
 */
#include "combat/engine/kit/ColliderBase.h"

#include "combat/engine/units/UnitEntity.h"

namespace gf::Brav::Combat {

void ColliderBase::InitCollider(GroupType affectGroupType) {
    // The lambda keeps a reference to a member signal, so the WhileAlive guard matters.
    const auto relayTo = [this, affectGroupType](const Signal<UnitEntity&>& signal) {
        return WhileAlive(this, [&signal, affectGroupType](UnitEntity& unit, auto...) {
            if (HasGroup(affectGroupType, unit.mGroupType)) signal.Raise(unit);
        });
    };
    for (const auto& listener : GetNode().GetComponentsInChildren<CollisionListener>()) {
        listener->OnUnitEnter.Add(relayTo(CollisionUnitEnter));
        listener->OnUnitExit.Add(relayTo(CollisionUnitExit));
        listener->OnWallHit.Add(
            WhileAlive(this, [this](const std::string&, Vec3) { CollisionWall.Raise(GetNode().WorldPosition()); }));
    }
}

}  // namespace gf::Brav::Combat
