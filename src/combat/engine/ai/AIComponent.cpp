/*
 * Keeps a unit's AI record and target, and measures distances to the target and to the nearest
 * enemy.
 */
#include "combat/engine/ai/AIComponent.h"

#include <limits>

#include "combat/engine/BattleContext.h"
#include "combat/engine/GameFunction.h"
#include "combat/engine/data/UnitDataObject.h"
#include "combat/engine/units/UnitEntity.h"

namespace gf::Brav::Combat {

void AIComponent::Setup() {
    const UnitAIDataConfig& data = mOwnerUnit().mUnitDataObject->AIData;
    if (data.Enable) {
        mAIData = &data;
        // A record that is switched off puts no flags on the unit and leaves mAIData null.
        mOwnerUnit().AddStatus(data.FrobidType, 1);
    }
}

void AIComponent::Update(float) {
    // Reading a destroyed target is valid here, because the root keeps every entity's memory until
    // the fight is over.
    if (mTargetUnit && (mTargetUnit->mIsDead || mTargetUnit->IsDisposed)) mTargetUnit = nullptr;
}

float AIComponent::mTargetDistance() const {
    return GameFunction::UnitDistance(&mOwnerUnit(), mTargetUnit);
}

float AIComponent::mEnemyDistance() const {
    UnitEntity& unit = mOwnerUnit();
    const UnitEntity* enemy = unit.Battle().FindNearUnit(unit, GroupType::EnemyTeam, Range::Max());
    return enemy ? glm::distance(unit.mPosition(), enemy->mPosition()) : std::numeric_limits<float>::max();
}

}  // namespace gf::Brav::Combat
