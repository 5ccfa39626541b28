#pragma once

#include "combat/engine/CombatTypes.h"
#include "engine/core/Math.h"

namespace gf::Brav::Combat {

class BuffAbilityEntity;
class SkillAbilityEntity;
class UnitEntity;
struct DirectionFinder;
struct NumberValue;
struct PositionFinder;
struct UnitFinder;

// Who and what one run of an action is about. A behaviour fills the first pair of units, a skill the second and a
// buff the third.
struct ExecData {
    // Null for a finder without a reason or a specified unit.
    UnitEntity* GetUnit(const UnitFinder& finder) const;

    UnitEntity* mBehaviorExcutorUnit = nullptr;
    UnitEntity* mBehaviorInputUnit = nullptr;
    UnitEntity* mSkillReleaseUnit = nullptr;
    UnitEntity* mSkillAttackedUnit = nullptr;
    UnitEntity* mBuffBindUnit = nullptr;
    UnitEntity* mBuffTriggerUnit = nullptr;
    SkillAbilityEntity* mSkillAbilityEntity = nullptr;
    BuffAbilityEntity* mBuffAbilityEntity = nullptr;
    Vec3 mInputPoint{0};

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Of the built-in formulas only B1XMaxHp has a value; the others give 0.
    float GetNumber(const NumberValue& number, const UnitEntity& attackUnit) const;
    Vec3 GetPosition(const UnitEntity& executor, const PositionFinder& finder) const;
    // In degrees.
    float GetDirection(const UnitEntity& executor, const DirectionFinder& finder) const;
};

}  // namespace gf::Brav::Combat
