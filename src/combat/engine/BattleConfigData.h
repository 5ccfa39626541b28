#pragma once

#include "framework/core/CustomBehaviour.h"

namespace gf::Brav::Combat {

// The tuning values of the arena. Times are seconds of battle time and lengths are world units.
class BattleConfigData : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    // The x of the border ahead of, and behind, a rooster; `isForward` says that it faces right, as the player's does.
    float GetForwardBorder(bool isForward) const;
    float GetBackwardBorder(bool isForward) const { return GetForwardBorder(!isForward); }

    // The ground line.
    float mDefautUnitY = -2;
    Ref<Node> mBorderLeft;
    Ref<Node> mBorderRight;
    // Taken off the distance between two roosters' centres to give the gap between them.
    float mCockWidth = 2.2f;

    // An attack's Time is all of it; its hit window lies between the preparation and the recovery. Its Range is the gap
    // within which the attack button responds.
    float mNormalAttackBoxLen = 2.5f;
    float mNormalAttackPreparationTime = 0.2f;
    float mNormalAttackRecoverTime = 0.1f;
    float mNormalAttackTime = 0.5f;
    float mNormalAttackRange = 1.5f;

    float mHeavyAttackMaxLen = 3;
    float mHeavyAttackPreparationTime = 0.2f;
    float mHeavyAttackRecoverTime = 0.2f;
    float mHeavyAttackTime = 1;
    float mHeavyAttackRange = 4;

    float mJumpAttackMaxLen = 3;
    float mJumpAttackPreparationTime = 0.2f;
    float mJumpAttackRecoverTime = 0.2f;
    float mJumpAttackTime = 1;
    float mJumpAttackRange = 3;

    // The stagger.
    float mSoftAttackedMaxLen = 1;
    float mSoftAttackedTime = 0.2f;

    // The knock-down.
    float mAttackedMaxLen = 1;
    float mAttackedFallSlideTime = 0.6f;
    float mAttackedStandUpTime = 0.5f;
    float mStandUpImmuneDamageTime = 0.5f;
    Ref<Node> mAttackedEffect;

    // The hit-stop: after mTempWaitTime the whole game runs at mTempTimeScale for mTempTime of that slowed time.
    float mTempWaitTime = 0.1f;
    float mTempTimeScale = 0.01f;
    float mTempTime = 0.003f;
};

}  // namespace gf::Brav::Combat
