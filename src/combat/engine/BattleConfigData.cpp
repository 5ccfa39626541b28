/*
 * Lists the arena's tuning fields for loading, the base class's fields first, and looks up the
 * border ahead of a rooster.
 */
#include "combat/engine/BattleConfigData.h"

#include "engine/data/Fields.h"

namespace gf::Brav::Combat {

void BattleConfigData::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mDefautUnitY, mBorderLeft, mBorderRight, mCockWidth);
    GF_FIELDS(fields, mNormalAttackBoxLen, mNormalAttackPreparationTime, mNormalAttackRecoverTime, mNormalAttackTime,
              mNormalAttackRange);
    GF_FIELDS(fields, mHeavyAttackMaxLen, mHeavyAttackPreparationTime, mHeavyAttackRecoverTime, mHeavyAttackTime,
              mHeavyAttackRange);
    GF_FIELDS(fields, mJumpAttackMaxLen, mJumpAttackPreparationTime, mJumpAttackRecoverTime, mJumpAttackTime,
              mJumpAttackRange);
    GF_FIELDS(fields, mSoftAttackedMaxLen, mSoftAttackedTime);
    GF_FIELDS(fields, mAttackedMaxLen, mAttackedFallSlideTime, mAttackedStandUpTime, mStandUpImmuneDamageTime,
              mAttackedEffect);
    GF_FIELDS(fields, mTempWaitTime, mTempTimeScale, mTempTime);
}

// The x is read from the border node at every call, so a border that moves counts at once; both
// nodes must be set. GetBackwardBorder comes through here with the flag turned round: for a
// rooster facing right it passes false and gets the left border.
float BattleConfigData::GetForwardBorder(bool isForward) const {
    return (isForward ? mBorderRight : mBorderLeft)->WorldPosition().x;
}

}  // namespace gf::Brav::Combat
