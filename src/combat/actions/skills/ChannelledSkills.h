#pragma once

#include "combat/actions/projectiles/ProjectileConfigs.h"
#include "combat/engine/data/SkillDataObject.h"

namespace gf::Brav::Combat {

// The templates that launch all their projectiles in one step and then hold the casting pose for half a second. The
// projectiles wait out their delays themselves, so interrupting the caster stops none of them.

struct ChannelledConfig : SkillConfigBase {
    void Describe(Fields& fields) override;

    // At the caster for that half second. It faces right and is mirrored for the enemy.
    EffectConfig mAttackPointEffect;
    Ref<Node> mBulletRes;
};

struct LineSkillConfig : ChannelledConfig {
    void Describe(Fields& fields) override;

    float mDamageRate = 1;
    float mDamageRange = 1;
    // At a bullet that touches the opponent.
    EffectConfig mTargetPointEffect;
};

struct SkillConfig_LineBullet : LineSkillConfig {
    SkillConfig_LineBullet() { InfoLabel = "直线弹幕类技能"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    std::vector<LineBulletConfig> mBullets;
};

// One two-stage bullet.
struct SkillConfig_LineBulletBoom : LineSkillConfig {
    SkillConfig_LineBulletBoom() { InfoLabel = "二阶段弹幕技能"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    Sound mAudioClip;
    float mAudioDelayTime = 0;
    LineBulletConfig mBullets;
    // The second stage: a blast, or else a vortex.
    Ref<Node> mBulletRes2;
    bool mIsCommonBullet = false;
    CommonBulletConfig mCommonBullets;
    SustainBulletConfig mSustainBullets;
};

struct SkillConfig_ShadowCock : ChannelledConfig {
    SkillConfig_ShadowCock() { InfoLabel = "暗影鸡系技能"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    Ref<Node> mAppearEffect;
    std::vector<ShadowCockConfig> mBullets;
};

}  // namespace gf::Brav::Combat
