#pragma once

#include "combat/engine/CombatTypes.h"
#include "engine/core/Math.h"

namespace gf::Brav::Combat {

class UnitEntity;
struct DirectionFinder;
struct PositionFinder;
struct UnitFinder;

// The geometry of a fight. The game's rules have a gf::GameFunction of their own.
namespace GameFunction {

inline Vec3 ConvertLogicToViewPosition(Vec3 point) {
    return point;
}
inline Vec3 ConvertViewToLogicPosition(Vec3 point) {
    return {point.x, point.y, 0};
}

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
// Along the ground and between edges; the largest float when a unit is missing.
float DistancePointToUnitBorder(Vec3 point, const UnitEntity* unit);
// Turns a mask written from a unit's own side (SelfTeam: its friends) into a mask of the real teams.
GroupType ConverGroup(GroupType unitGroup, GroupType affectMask);
float UnitDistance(const UnitEntity* a, const UnitEntity* b);
// Finders, evaluated for a skill. Without an attacked unit the attacking one stands in for it.
UnitEntity* GetUnitWithSkillRelease(const UnitFinder& finder, UnitEntity& attackUnit, UnitEntity* attackedUnit);
Vec3 GetPosition(const PositionFinder& finder, UnitEntity& attackUnit, UnitEntity* attackedUnit, Vec3 inputPoint);
float GetDirectionRotation(const DirectionFinder& finder, UnitEntity& attackUnit, UnitEntity* targetUnit, Vec3 point);

}  // namespace GameFunction

}  // namespace gf::Brav::Combat
