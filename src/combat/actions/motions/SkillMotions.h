#pragma once

#include "combat/actions/projectiles/ProjectileConfigs.h"

namespace gf::Brav::Combat {

// The movements of skills. They move the body, so walls stop them and they push the opponent. Speeds are units per
// second.

// A straight run along x.
struct Action_CockMoveLine : ActionBase {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    // Negative runs left, for either team.
    float mMoveLen = 4;
    float mMoveSpeed = 4;
    bool mIsPlayMoveAnim = false;
};

// Is drawn towards a point's x for a while.
struct Action_CockMoveAttract : ActionBase {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    Vec3 mTargetPosition{0};
    float mSpeed = 4;
    float mSustainTime = 1;
};

// Moves onto the enemy's start mark, for either team.
struct Action_CockJumpIn : ActionBase {
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;
};

// A second's wind-up, then a dash of two seconds at most that strikes as it goes.
struct Action_CockMoveSJQY : ActionBase {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    int mAttackNum = 3;
    // Raw damage of one strike.
    int mDamage = 1;
    float mMoveSpeed = 16;
    // Seconds between strikes.
    float mAttackCd = 0.3f;
    // A strike shows the effect whatever its Enable switch and scale say, and is silent without one.
    EffectConfig mTargetPointEffect;
    Sound mAudioClip;
};

// Stands and looses a fan of feathers.
struct Action_CockMoveSYZF : ActionBase {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    // Raw damage of one feather.
    int mDamage = 1;
    Ref<Node> mBulletRes;
    std::vector<FlyBulletConfig> mBullets;
    EffectConfig mTargetPointEffect;
};

// Leaps, hangs and dives forward. Only the model leaves the ground, and the move itself hurts no one.
struct Action_CockMoveYKTJ : ActionBase {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    // Along the ground, during the dive.
    float mMoveSpeed = 4;
    // Degrees that the diving model tilts forward.
    float mOffsetAngle = 4;
    // Of the landing. The effect only needs a template, not its Enable switch.
    EffectConfig mTargetPointEffect;
    Sound mBoomAudioClip;
};

}  // namespace gf::Brav::Combat
