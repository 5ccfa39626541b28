#pragma once

#include "combat/actions/projectiles/ProjectileConfigs.h"
#include "combat/engine/data/SkillDataObject.h"

namespace gf::Brav::Combat {

// The templates that move the caster or strike with its own body. None of them poses before the pre-cast wait.

// A melee attack whose first contact deals skill damage. It has no after-cast wait.
struct SkillConfig_Attack : SkillConfigBase {
    SkillConfig_Attack() { InfoLabel = "立即执行攻击动作"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    AttackType mAttackType = AttackType::None;
    float mDamageRate = 1;
    // The contact puts the buff on the opponent or the caster; with both switches on, the caster has it from the start.
    bool mIsSelfAddBuff = false;
    bool mIsNotNeedHited = false;
    std::shared_ptr<const BuffDataObject> mBuffData;
    float mDuration = 0;
    // At the caster, on contact. It faces right and is mirrored for the enemy.
    EffectConfig mAttackPointEffect;
};

// A jump back with a buff for the caster. It has no after-cast wait.
struct SkillConfig_JumpBack : SkillConfigBase {
    SkillConfig_JumpBack() { InfoLabel = "后跳"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    std::shared_ptr<const BuffDataObject> mBuffData;
    float mDuration = 2;
    float mJumpLen = 2;
};

// A jump back that leaves area hits behind, each placed from where the caster is once its delay is over.
struct SkillConfig_BoomEgg : SkillConfigBase {
    SkillConfig_BoomEgg() { InfoLabel = "后跳"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    float mJumpLen = 2;
    float mJumpSpeed = 10;
    EffectConfig mAttackPointEffect;
    float mDamageRange = 1;
    float mDamageRate = 1;
    float mDamageCheckDelay = 0.2f;
    std::vector<RangeDamageConfig> mDamages;
};

// Base of the templates that run one of the motions of SkillMotions.h.
struct MoveSkillConfig : SkillConfigBase {
    void Describe(Fields& fields) override;

    // At the caster, from the start until the move is over.
    EffectConfig mAttackPointEffect;
    // Of each hit.
    float mDamageRate = 1;
};

// The striking dash, immune throughout.
struct SkillConfig_SJQY : MoveSkillConfig {
    SkillConfig_SJQY() { InfoLabel = "水镜潜影"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    float mMoveSpeed = 10;
    int mAttackNum = 4;
    float mAttackCd = 0.3f;
    EffectConfig mTargetPointEffect;
    Sound mAudioClip;
};

// The fan of feathers.
struct SkillConfig_SYZF : MoveSkillConfig {
    SkillConfig_SYZF() { InfoLabel = "圣羽绽放"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    Ref<Node> mBulletRes;
    bool mIsImmuneDamage = false;
    EffectConfig mTargetPointEffect;
    std::vector<FlyBulletConfig> mBullets;
};

// The leap, immune throughout, which hits within mDamageRange of where it lands.
struct SkillConfig_YKTJ : MoveSkillConfig {
    SkillConfig_YKTJ() { InfoLabel = "跃空突击"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    float mMoveSpeedX = 5;
    float mOffsetAngle = 5;
    float mDamageRange = 1;
    // Added to the hit's knock-back.
    float mExtraRepalLenth = 1;
    EffectConfig mTargetPointEffect;
    Sound mBoomAudioClip;
    // A template with a BattleMask, which dims the stage until the skill ends.
    Color mMaskColor{0, 0, 0, 0};
    Ref<Node> mMaskObject;
};

// A wind-up and a charge, which hits an opponent that it ends up against.
struct SkillConfig_YeManChongZhuang : MoveSkillConfig {
    SkillConfig_YeManChongZhuang() { InfoLabel = "野蛮冲撞"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    float mMaxLength = 5;
    float mMoveSpeed = 5;
    // Takes over from mAttackPointEffect, which runs out by itself, when the charge starts.
    EffectConfig mChargeEffect;
    float mWaitTime = 0.5f;
    float mExtraRepalLenth = 1;
};

}  // namespace gf::Brav::Combat
