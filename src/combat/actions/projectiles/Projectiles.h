#pragma once

#include "combat/actions/projectiles/ProjectileConfigs.h"

namespace gf::Brav::Combat {

// The actions that put an object into the arena, which then lives on its own, whatever becomes of its executor. They
// hit the executor's opponent by distance, never by contact. Their pictures face right.

struct BulletAction : HitAction {
    void Describe(Fields& fields) override;

    // The object's template.
    Ref<Node> mBulletRes;
    float mScale = 1;
};

// A blast that stands still or follows its executor. It hits after mDamageDelay and again when it detonates, and ends
// by detonating or after mSustainTime. Each of the three times is off at 0.
struct Action_CockCommonBullet : BulletAction {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    float mDelayTime = 0;
    float mDamageDelay = 0;
    float mDetonationTime = 0;
    float mSustainTime = 0;
    float mDamageRange = 1;
    // Added to the hit's knock-back.
    float mRepelChange = 0;
    bool mIsFollow = false;
    // Shown at the executor on detonation.
    EffectConfig mTargetPointEffect;
};

// A pellet that flies level and hits once.
struct Action_CockEmitBullet : BulletAction {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    float mMoveSpeed = 10;
    float mMaxMoveLen = 5;
    // It ends with its hit instead of flying on.
    bool mAttackedDestroy = false;
};

// A vortex that drifts forward as a pellet does, then rests. It pulls the opponent in and hurts it in ticks, which
// neither stagger nor interrupt.
struct Action_CockSustainBullet : Action_CockEmitBullet {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    // A second picture, behind the roosters. It follows, but does not drift.
    Ref<Node> mBulletResBack;
    float mDelayTime = 0;
    float mSustainTime = 1;
    float mDamageInterval = 0.2f;
    float mDamageRange = 1;
    float mAttractSpeed = 1;
    float mAttractRange = 1;
    bool mIsFollow = false;
};

// A feather that rises, turns towards its landing point and hits whoever stands near where it comes down.
struct Action_CockFlyBullet : BulletAction {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    FlyBulletConfig mFlyBulletConfig;
    // Shown where it lands. It only needs a template, not its Enable switch.
    EffectConfig mTargetPointEffect;
    // Only logged: a feather follows no one.
    bool mIsFollow = false;
};

// Base of the bullets that fly at an angle and hit within mDamageRange of the opponent's breast.
struct LineBulletAction : BulletAction {
    void Describe(Fields& fields) override;

    float mDamageRange = 1;
    // Shown at the bullet on contact.
    EffectConfig mTargetPointEffect;
};

// Ends with its hit.
struct Action_CockLineBullet : LineBulletAction {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    LineBulletConfig mLineBulletConfig;
};

// Hits once at most, and bursts into a blast or a vortex. Its size is that of its mLineBulletBoomConfig.
struct Action_CockLineBulletBoom : LineBulletAction {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    LineBulletConfig mLineBulletBoomConfig;
    // The second stage.
    Ref<Node> mBulletRes2;
    bool mIsCommonBullet = false;
    CommonBulletConfig mCommonBulletConfig;
    SustainBulletConfig mSustainBulletConfig;
};

// A double that grows into view, attacks once and shrinks away. Its template needs a rooster's Animator; its size and
// sound are those of its mShadowCockConfig.
struct Action_CockShadowCock : BulletAction {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    ShadowCockConfig mShadowCockConfig;
    // With one, the double pops out of it instead of growing.
    Ref<Node> mAppearEffect;
};

}  // namespace gf::Brav::Combat
