#pragma once

#include "combat/actions/projectiles/ProjectileConfigs.h"
#include "combat/engine/data/SkillDataObject.h"

namespace gf::Brav::Combat {

// The templates that release a list of bullets or area hits, each after its own delay, and leave them to themselves.
// Their fields go to the actions' fields of the same names: see Projectiles.h.

struct VolleyConfig : SkillConfigBase {
    void Describe(Fields& fields) override;

    EffectConfig mAttackedEffect;
    // Of each bullet, tick or hit.
    float mDamageRate = 1;
    // The buff goes on the caster at the start, or else on the opponent with every hit.
    bool mIsAddBuff = false;
    bool mIsSelfAddBuff = false;
    std::shared_ptr<const BuffDataObject> mAddBuffData;
    float mBuffDuration = 2;
    ReleaseAnimationType mReleaseAnimation = ReleaseAnimationType::EveryRelease;
};

struct BulletVolleyConfig : VolleyConfig {
    void Describe(Fields& fields) override;

    Ref<Node> mBulletRes;
    float mScale = 1;
};

struct DriftVolleyConfig : BulletVolleyConfig {
    void Describe(Fields& fields) override;

    float mMoveSpeed = 10;
    float mMaxMoveLen = 5;
    bool mAttackedDestroy = false;
};

struct VortexVolleyConfig : DriftVolleyConfig {
    void Describe(Fields& fields) override;

    float mDamageInterval = 0.2f;
    float mDamageRange = 1;
    float mSustainTime = 2;
    float mAttractRange = 1;
    float mAttractSpeed = 1;
};

// Area hits on the ground.
struct SkillConfig_RangeDamage : VolleyConfig {
    SkillConfig_RangeDamage() { InfoLabel = "范围伤害技能"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    EffectConfig mAttackPointEffect;
    float mDamageRange = 1;
    float mDamageCheckDelay = 0.2f;
    std::vector<RangeDamageConfig> mDamages;
};

// Blasts. They are all built at once and wait out their delays themselves, so interrupting the caster stops none.
struct SkillConfig_CommonBullet : BulletVolleyConfig {
    SkillConfig_CommonBullet() { InfoLabel = "通用弹幕技能"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    float mDamageDelay = 0;
    float mDamageRange = 1;
    float mSustainTime = 0;
    float mDetonationTime = 0;
    bool mIsFollow = false;
    float mRepelChange = 0;
    EffectConfig mTargetPointEffect;
    std::vector<BulletSustainConfig> mBullets;
    // A record may set these as for the other volleys, but a blast neither moves nor ticks, so nothing reads them.
    float mMoveSpeed = 0;
    float mMaxMoveLen = 0;
    bool mAttackedDestroy = false;
    float mDamageInterval = 0.2f;
};

// Pellets, from half a unit above the caster's feet.
struct SkillConfig_EmitBullet : DriftVolleyConfig {
    SkillConfig_EmitBullet() { InfoLabel = "发射弹丸技能"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    std::vector<BulletEmitConfig> mBullets;
};

// Vortices.
struct SkillConfig_SustainBullet : VortexVolleyConfig {
    SkillConfig_SustainBullet() { InfoLabel = "发射持续弹丸技能"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    Ref<Node> mBulletResBack;
    bool mIsFollow = false;
    std::vector<BulletSustainConfig> mBullets;
};

// Vortices, all at once, and then silent area hits. The caster is immune for 1.8 seconds, within which the hits'
// delays must lie.
struct SkillConfig_LJYKZ : VortexVolleyConfig {
    SkillConfig_LJYKZ() { InfoLabel = "发射持续弹丸技能"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    std::vector<LJYKZConfig> mBullets;
    float mBodyDamageRange = 1;
    float mBodyDamageRate = 1;
    float mDamageCheckDelay = 0.2f;
    std::vector<RangeDamageConfig> mDamages;
    EffectConfig mAttackPointEffect;
};

}  // namespace gf::Brav::Combat
