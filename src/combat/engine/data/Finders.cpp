/*
 * Lists the members of the records that pick units, points, directions, areas and numbers. These
 * records nest: a position holds an offset, whose direction may point to two further positions.
 */
#include "combat/engine/data/Finders.h"

#include "engine/data/Fields.h"

namespace gf::Brav::Combat {

void UnitFinder::Describe(Fields& fields) {
    // mSpecifyUnit is not listed, being a pointer to a live unit. The reason is listed because it
    // decides which of the three selectors counts.
    GF_FIELDS(fields, mReason, mBehaviorSelectUnitType, mSkillReleaseSelectUnitType, mBuffSelectUnitType);
}

void DirectionFinder::Describe(Fields& fields) {
    GF_FIELDS(fields, Enable, mDirectionType, mUnitFinder, mPositionFinderStart, mPositionFinderEnd, mAngelOffset);
}

void OffsetPositionFinder::Describe(Fields& fields) {
    GF_FIELDS(fields, Enable, mOffsetDirectionFinder, mOffsetLength);
}

void PositionFinder::Describe(Fields& fields) {
    GF_FIELDS(fields, mPositionFinderType, mCustomPosition, mUnitFinder, mViewPointType, mOffsetPositionFinder);
}

void DamageRangeConfig::Describe(Fields& fields) {
    GF_FIELDS(fields, mDamageRangeType, mMaxRange, mMinRange, mAttackDirectionConfig, mAngel, mAttackedPointEffect,
              mAttackedUnitEffect);
}

void NumberValue::Describe(Fields& fields) {
    GF_FIELDS(fields, NumberValueType, ConstantNumber, BuiltInFormulaType);
}

}  // namespace gf::Brav::Combat
