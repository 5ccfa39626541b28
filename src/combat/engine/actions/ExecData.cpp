/*
 * Resolves the finders and number values that action data carries into a unit, a number, a point
 * or an angle for one run of an action. The answers come from the units, the input point and the
 * buff stored in the ExecData, none of which is changed here. Points and directions can refer to
 * each other: a point may be shifted along a direction, and a direction may run between two
 * points, so the calls recurse as deep as the data nests.
 */
#include "combat/engine/actions/ExecData.h"

#include "combat/engine/abilities/BuffAbilityEntity.h"
#include "combat/engine/data/Finders.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "framework/util/MathHelper.h"

namespace gf::Brav::Combat {

// A unit set on the finder itself wins over the reason. The slot that a reason picks can still be
// null if this run never filled it, so callers check the result.
UnitEntity* ExecData::GetUnit(const UnitFinder& finder) const {
    if (finder.mSpecifyUnit) return finder.mSpecifyUnit;
    switch (finder.mReason) {
        case ActionExcutionReason::Behavior:
            return finder.mBehaviorSelectUnitType == BehaviorSelectUnitType::ExcutorUnit ? mBehaviorExcutorUnit
                                                                                         : mBehaviorInputUnit;
        case ActionExcutionReason::SkillRelease:
            return finder.mSkillReleaseSelectUnitType == SkillReleaseSelectUnitType::AttackedUnit ? mSkillAttackedUnit
                                                                                                  : mSkillReleaseUnit;
        case ActionExcutionReason::Buff:
            return finder.mBuffSelectUnitType == BuffSelectUnitType::BindUnit ? mBuffBindUnit : mBuffTriggerUnit;
        case ActionExcutionReason::None: break;
    }
    return nullptr;
}

float ExecData::GetNumber(const NumberValue& number, const UnitEntity& attackUnit) const {
    if (number.NumberValueType == NumberValueType::ConstantNumber) return number.ConstantNumber;
    // The formula takes its factor from the buff's parameters and level, so a run without a buff
    // gives 0.
    if (number.BuiltInFormulaType != BuiltInFormulaType::B1XMaxHp || !mBuffAbilityEntity) return 0;
    const auto& parameters = mBuffAbilityEntity->mBuffData->ParameterList;
    if (parameters.empty()) return 0;
    const int maxHp = attackUnit.mAttributeComponent->GetByKey(AttributeType::MaxHP);
    // The first parameter at the buff's level is the factor: 0.05 with a maximum health of 2000
    // gives 100.
    return parameters.front().GetValue(mBuffAbilityEntity->mLevel) * static_cast<float>(maxHp);
}

Vec3 ExecData::GetPosition(const UnitEntity& executor, const PositionFinder& finder) const {
    Vec3 point = mInputPoint;
    if (finder.mPositionFinderType == PositionFinderType::Custom) {
        point = finder.mCustomPosition;
    } else if (finder.mPositionFinderType == PositionFinderType::UnitPosition) {
        // Without a unit the point stays at mInputPoint, the starting value above.
        if (const UnitEntity* unit = GetUnit(finder.mUnitFinder)) point = unit->mPosition();
    }
    const OffsetPositionFinder& offset = finder.mOffsetPositionFinder;
    if (offset.Enable) {
        const float angle = GetDirection(executor, offset.mOffsetDirectionFinder);
        point += MathHelper::GetDirectionByRotation(angle) * offset.mOffsetLength;
    }
    return point;
}

float ExecData::GetDirection(const UnitEntity& executor, const DirectionFinder& finder) const {
    float angle = 0;
    switch (finder.mDirectionType) {
        case DirectionType::InputDirection:
            // Two equal points give no direction, so an input point on the executor itself falls
            // back to the executor's own facing.
            angle = MathHelper::IsVectorEqual(mInputPoint, executor.mPosition())
                        ? executor.mRotation()
                        : MathHelper::GetRotationByDirection(mInputPoint - executor.mPosition());
            break;
        case DirectionType::UnitDirection:
            if (const UnitEntity* unit = GetUnit(finder.mUnitFinder)) angle = unit->mRotation();
            break;
        case DirectionType::TwoDotDirection:
            // With either end absent the angle stays 0 and only the offset below counts.
            if (finder.mPositionFinderStart && finder.mPositionFinderEnd) {
                angle = MathHelper::GetRotationByDirection(GetPosition(executor, *finder.mPositionFinderEnd) -
                                                           GetPosition(executor, *finder.mPositionFinderStart));
            }
            break;
    }
    // Added in every case, fallbacks included: a facing of 90 with an offset of -30 gives 60.
    return angle + finder.mAngelOffset;
}

}  // namespace gf::Brav::Combat
