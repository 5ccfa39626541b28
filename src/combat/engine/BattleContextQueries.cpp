/*
 * Answers who can be targeted, working on the two team lists without changing them. The
 * nearest-unit searches choose a list and pass it to FindNearTarget, while GetTargetUnits narrows
 * the circle query down to a sector.
 */
#include "combat/engine/BattleContext.h"

#include "combat/engine/GameFunction.h"
#include "combat/engine/data/Finders.h"
#include "combat/engine/units/UnitEntity.h"
#include "framework/util/MathHelper.h"

namespace gf::Brav::Combat {

UnitEntity* BattleContext::FindFirstEnemyUnit(GroupType selfGroupType) const {
    const auto& opponents = selfGroupType == GroupType::SelfTeam ? mEnemyTeamList : mSelfTeamList;
    return opponents.empty() ? nullptr : opponents.front();
}

UnitEntity* BattleContext::FindNearTarget(const std::vector<UnitEntity*>& list, Vec3 centerPosition, Range range) {
    UnitEntity* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (UnitEntity* unit : list) {
        const float distance = GameFunction::DistancePointToUnitBorder(centerPosition, unit);
        // The strict comparison settles ties by list order: of two units both 3 away, the one
        // added first stays.
        if (!unit->mIsImmuneDamage() && range.ContainValue(distance) && distance < best) {
            nearest = unit;
            best = distance;
        }
    }
    return nearest;
}

UnitEntity* BattleContext::FindNearEnemy(const UnitEntity& unit, Range range) const {
    if (range.End <= 0) return nullptr;
    return FindNearTarget(unit.IsSelfTeam() ? mEnemyTeamList : mSelfTeamList, unit.mPosition(), range);
}

UnitEntity* BattleContext::FindNearFriend(UnitEntity& unit, Range range) const {
    // A range without reach means the unit itself, immune or not. With a longer one the unit is
    // still a candidate, as it stands in its own side's list.
    if (range.End <= 0) return &unit;
    return FindNearTarget(unit.IsSelfTeam() ? mSelfTeamList : mEnemyTeamList, unit.mPosition(), range);
}

UnitEntity* BattleContext::FindNearUnit(UnitEntity& unit, GroupType groupType, Range range) const {
    if (groupType == GroupType::EnemyTeam) return FindNearEnemy(unit, range);
    if (groupType == GroupType::SelfTeam) return FindNearFriend(unit, range);
    // Any other group value searches both sides, the unit itself included.
    return FindNearTarget(AllUnits(), unit.mPosition(), range);
}

std::vector<UnitEntity*> BattleContext::GetUnitsByCircleRange(Vec3 centerPosition, float minRange, float maxRange,
                                                              GroupType targetGroupType) const {
    std::vector<UnitEntity*> units = AllUnits();
    std::erase_if(units, [&](const UnitEntity* unit) {
        const float distance = GameFunction::DistancePointToUnitBorder(centerPosition, unit);
        return !HasGroup(targetGroupType, unit->mGroupType) || unit->mIsImmuneDamage() ||
               !Range{minRange, maxRange}.ContainValue(distance);
    });
    return units;
}

std::vector<UnitEntity*> BattleContext::GetTargetUnits(const DamageRangeConfig& area, UnitEntity* targetUnit,
                                                       Vec3 centerPoint, float rotation, GroupType affectGroupType,
                                                       GroupType attackerGroupType) const {
    // Turns the group as the attacker sees it into the actual sides, which can be compared with a
    // unit's mGroupType.
    const GroupType mask = GameFunction::ConverGroup(attackerGroupType, affectGroupType);
    if (area.mDamageRangeType == DamageRangeType::Single) {
        // A single target is checked for its side alone; distance and immunity play no part.
        if (targetUnit && HasGroup(mask, targetUnit->mGroupType)) return {targetUnit};
        return {};
    }
    std::vector<UnitEntity*> units = GetUnitsByCircleRange(centerPoint, area.mMinRange, area.mMaxRange, mask);
    if (area.mDamageRangeType == DamageRangeType::Sector) {
        const float from = MathHelper::FixAngle(rotation - area.mAngel / 2);
        const float to = MathHelper::FixAngle(rotation + area.mAngel / 2);
        std::erase_if(units, [&](const UnitEntity* unit) {
            const float angle = MathHelper::GetRotationByDirection(unit->mPosition() - centerPoint);
            // A sector across the point where angles wrap has from above to, and then only the gap
            // between them is dropped. Were that point 360, a rotation of 10 with an angle of 60
            // would give 340 and 40: 350 stays and 100 goes. Equal edges drop nobody.
            return from < to ? angle < from || angle > to : angle < from && angle > to;
        });
    }
    return units;
}

}  // namespace gf::Brav::Combat
