/*
 * Runs down a unit's attack cooldown, faster with AttackSpeed: at 100, a tick of 0.1 seconds takes
 * off 0.2.
 */
#include "combat/engine/units/AttackComponent.h"

#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"

namespace gf::Brav::Combat {

void AttackComponent::Update(float dt) {
    if (mAttackIntervalTime > 0) {
        mAttackIntervalTime -= (mOwnerUnit().mAttributeComponent->Fraction(AttributeType::AttackSpeed) + 1) * dt;
    }
}

}  // namespace gf::Brav::Combat
