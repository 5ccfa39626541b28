#pragma once

#include <memory>

#include "combat/engine/CombatTypes.h"
#include "combat/engine/effects/EffectConfig.h"
#include "engine/core/Math.h"

namespace gf::Brav::Combat {

class UnitEntity;
struct PositionFinder;

enum class BehaviorSelectUnitType { ExcutorUnit, TargetUnit };
GF_ENUM(BehaviorSelectUnitType, ExcutorUnit, TargetUnit);
enum class SkillReleaseSelectUnitType { ReleaseUnit, AttackedUnit };
GF_ENUM(SkillReleaseSelectUnitType, ReleaseUnit, AttackedUnit);
enum class BuffSelectUnitType { BindUnit, TriggerUnit };
GF_ENUM(BuffSelectUnitType, BindUnit, TriggerUnit);
enum class PositionFinderType { Custom, Input, UnitPosition };
GF_ENUM(PositionFinderType, Custom, Input, UnitPosition);
enum class DirectionType { InputDirection, UnitDirection, TwoDotDirection };
GF_ENUM(DirectionType, InputDirection, UnitDirection, TwoDotDirection);
enum class DamageRangeType { Single, Circle, Sector };
GF_ENUM(DamageRangeType, Single, Circle, Sector);
enum class NumberValueType { ConstantNumber, BuiltInFormula };
GF_ENUM(NumberValueType, ConstantNumber, BuiltInFormula);
enum class BuiltInFormulaType { S1, S1XAttack, B1XAttack, S1XMaxHp, B1XMaxHp };
GF_ENUM(BuiltInFormulaType, S1, S1XAttack, B1XAttack, S1XMaxHp, B1XMaxHp);

// The records below say which unit, point, angle or number is meant. ExecData evaluates them.

// Base of the records that are written for a behaviour, a skill or a buff, and so choose among that one's units.
struct ExcutionReason {
    ExcutionReason() = default;
    explicit ExcutionReason(ActionExcutionReason reason) : mReason(reason) {}

    ActionExcutionReason mReason = ActionExcutionReason::None;
};

// Uses the selector that belongs to its reason, unless code has named a unit.
struct UnitFinder : ExcutionReason {
    using ExcutionReason::ExcutionReason;
    void Describe(Fields& fields);

    UnitEntity* mSpecifyUnit = nullptr;
    BehaviorSelectUnitType mBehaviorSelectUnitType{};
    SkillReleaseSelectUnitType mSkillReleaseSelectUnitType{};
    BuffSelectUnitType mBuffSelectUnitType{};
};

// No record holds the finders and areas below: only the designed surface of ExecData, GameFunction and BattleContext
// takes them.
struct DirectionFinder : ToggleClass {
    DirectionType mDirectionType{};
    UnitFinder mUnitFinder;
    std::shared_ptr<PositionFinder> mPositionFinderStart;
    std::shared_ptr<PositionFinder> mPositionFinderEnd;
    float mAngelOffset = 0;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void Describe(Fields& fields);
};

struct OffsetPositionFinder : ToggleClass {
    DirectionFinder mOffsetDirectionFinder;
    float mOffsetLength = 0;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void Describe(Fields& fields);
};

struct PositionFinder {
    PositionFinderType mPositionFinderType{};
    Vec3 mCustomPosition;
    UnitFinder mUnitFinder;
    ViewPointType mViewPointType = ViewPointType::Body;
    OffsetPositionFinder mOffsetPositionFinder;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void Describe(Fields& fields);
};

// An area, for BattleContext::GetTargetUnits.
struct DamageRangeConfig {
    DamageRangeType mDamageRangeType{};
    float mMaxRange = 0;
    float mMinRange = 0;
    DirectionFinder mAttackDirectionConfig;
    // A sector's full width in degrees.
    float mAngel = 0;
    EffectConfig mAttackedPointEffect;
    EffectConfig mAttackedUnitEffect;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void Describe(Fields& fields);
    // Whether the two distances, and the direction and width, mean anything for this shape.
    bool IsShow_Range() const { return mDamageRangeType != DamageRangeType::Single; }
    bool IsShow_Direction() const { return mDamageRangeType == DamageRangeType::Sector; }
};

struct NumberValue {
    Combat::NumberValueType NumberValueType{};
    float ConstantNumber = 0;
    Combat::BuiltInFormulaType BuiltInFormulaType{};

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void Describe(Fields& fields);
};

}  // namespace gf::Brav::Combat
