/*
 * Answers questions of geometry and targeting for a pair of units. The distance functions work on
 * the ground plane and take the units' radii off, while the finder functions wrap the two units
 * and a point in a temporary ExecData and let it do the search. Nothing is kept between calls.
 */
#include "combat/engine/GameFunction.h"

#include <limits>

#include "combat/engine/actions/ExecData.h"
#include "combat/engine/data/Finders.h"
#include "combat/engine/units/UnitEntity.h"
#include "combat/engine/view/UnitViewComponent.h"
#include "framework/util/MathHelper.h"

namespace gf::Brav::Combat {

namespace GameFunction {

namespace {

ExecData ForSkill(UnitEntity& attackUnit, UnitEntity* attackedUnit, Vec3 point) {
    return {.mSkillReleaseUnit = &attackUnit,
            .mSkillAttackedUnit = attackedUnit ? attackedUnit : &attackUnit,
            .mInputPoint = point};
}

}  // namespace

// Swaps the two sides for a unit of EnemyTeam and leaves other bits alone. Enemy plus neutral is
// 12, and 12 ^ 5 = 9, which is self plus neutral. A mask with both sides or neither would mean the
// same after a swap, so it is returned as it is.
GroupType ConverGroup(GroupType unitGroup, GroupType affectMask) {
    const bool namesOneSide = HasGroup(affectMask, GroupType::SelfTeam) != HasGroup(affectMask, GroupType::EnemyTeam);
    if (unitGroup != GroupType::EnemyTeam || !namesOneSide) return affectMask;
    constexpr int kBothSides = static_cast<int>(GroupType::SelfTeam) | static_cast<int>(GroupType::EnemyTeam);
    return static_cast<GroupType>(static_cast<int>(affectMask) ^ kBothSides);
}

// Goes below 0 when the units overlap: centres 3 apart with radii of 2 each give -1.
// DistancePointToUnitBorder stops at 0 instead.
float UnitDistance(const UnitEntity* a, const UnitEntity* b) {
    if (!a || !b) return std::numeric_limits<float>::max();
    return MathHelper::Vector3DistanceXZ(a->mPosition(), b->mPosition()) - a->mUnitViewComponent->GetRaduis() -
           b->mUnitViewComponent->GetRaduis();
}

float DistancePointToUnitBorder(Vec3 point, const UnitEntity* unit) {
    if (!unit) return std::numeric_limits<float>::max();
    return std::max(MathHelper::Vector3DistanceXZ(point, unit->mPosition()) - unit->mUnitViewComponent->GetRaduis(),
                    0.0f);
}

UnitEntity* GetUnitWithSkillRelease(const UnitFinder& finder, UnitEntity& attackUnit, UnitEntity* attackedUnit) {
    return ForSkill(attackUnit, attackedUnit, {}).GetUnit(finder);
}

Vec3 GetPosition(const PositionFinder& finder, UnitEntity& attackUnit, UnitEntity* attackedUnit, Vec3 inputPoint) {
    // The finder belongs to the caller, so the offset is switched off in a copy.
    PositionFinder withoutOffset = finder;
    withoutOffset.mOffsetPositionFinder.Enable = false;
    return ForSkill(attackUnit, attackedUnit, inputPoint).GetPosition(attackUnit, withoutOffset);
}

float GetDirectionRotation(const DirectionFinder& finder, UnitEntity& attackUnit, UnitEntity* targetUnit, Vec3 point) {
    return ForSkill(attackUnit, targetUnit, point).GetDirection(attackUnit, finder);
}

}  // namespace GameFunction

}  // namespace gf::Brav::Combat
