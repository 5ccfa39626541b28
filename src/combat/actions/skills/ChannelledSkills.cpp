/*
 * Casts the skills that launch everything at once and then hold a pose. A settings object's
 * CreateExecution makes the matching execution, whose Cast, shared through ChannelledExecution,
 * runs the pose, the effect and the wait and calls the subclass's LaunchAll for the projectiles.
 * LaunchAll fills in what its projectile type needs and passes the action down through LaunchLine
 * or Launch, which add the shared settings and start it.
 */
#include "combat/actions/skills/ChannelledSkills.h"

#include "combat/actions/projectiles/Projectiles.h"
#include "combat/actions/skills/TemplateExecution.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/scene/Node.h"

namespace gf::Brav::Combat {

namespace {

class ChannelledExecution : public TemplateExecution {
public:
    using TemplateExecution::TemplateExecution;

protected:
    // Runs inside Cast ahead of its only wait, so an override has to start everything without
    // waiting itself.
    virtual void LaunchAll() = 0;

    // Starts the bullet as its last step, so a caller sets the fields of its own type beforehand.
    // The start position is worked out from where the caster stands at that moment, with the
    // offset turned by Forward().
    void Launch(BulletAction& bullet, const BulletCommonConfig& place, float rate) {
        bullet.mBulletRes = mChannel.mBulletRes;
        bullet.mDamage = SkillDamage(rate);
        bullet.mStartPosition = mExecutor->mPosition() + place.FixedOffset(mExecutor->Forward());
        StartAction(bullet, *mExecutor);
    }

    void LaunchLine(LineBulletAction& bullet, const LineSkillConfig& config, const LineBulletConfig& flight) {
        bullet.mDamageRange = config.mDamageRange;
        bullet.mTargetPointEffect = config.mTargetPointEffect;
        Launch(bullet, flight, config.mDamageRate);
    }

private:
    static constexpr float kChannelTime = 0.5f;

    void PlayAnimation() override { PlayLoopPose(); }

    // If the cast is cut short during the wait, the lines after it do not run; TemplateExecution's
    // teardown removes the effect instead. Nothing in this body stops the looping pose, which is
    // also left to that teardown.
    Task Cast() override {
        PlayLoopPose();
        HoldEffect(mChannel.mAttackPointEffect);
        // mEffectEntity is still null when the effect is switched off, which MirrorForEnemy
        // accepts.
        MirrorForEnemy(mEffectEntity);
        LaunchAll();
        co_await WaitAsync(kChannelTime);
        RemoveEffect();
        EndExecuteWithSkillAfter();
    }

    // The same object as the subclass's mSkillConfig, seen as the base that these settings share.
    // The cast throws std::bad_cast for a template that is no ChannelledConfig.
    const ChannelledConfig& mChannel = dynamic_cast<const ChannelledConfig&>(*mSkillData.SkillTemplateConfig);
};

class SkillExecution_LineBullet : public ConfiguredExecution<SkillConfig_LineBullet, ChannelledExecution> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    // With an empty list nothing is launched, yet the pose is still held for the full time.
    void LaunchAll() override {
        for (const LineBulletConfig& flight : mSkillConfig.mBullets) {
            Action_CockLineBullet bullet;
            bullet.mLineBulletConfig = flight;
            LaunchLine(bullet, mSkillConfig, flight);
        }
    }
};

class SkillExecution_LineBulletBoom : public ConfiguredExecution<SkillConfig_LineBulletBoom, ChannelledExecution> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    // Despite its plural name, mBullets is a single flight. The settings of both second stages are
    // handed over, along with the switch between them.
    void LaunchAll() override {
        Action_CockLineBulletBoom bullet;
        bullet.mLineBulletBoomConfig = mSkillConfig.mBullets;
        bullet.mAudioClip = mSkillConfig.mAudioClip;
        bullet.mAudioDelayTime = mSkillConfig.mAudioDelayTime;
        bullet.mBulletRes2 = mSkillConfig.mBulletRes2;
        bullet.mIsCommonBullet = mSkillConfig.mIsCommonBullet;
        bullet.mCommonBulletConfig = mSkillConfig.mCommonBullets;
        bullet.mSustainBulletConfig = mSkillConfig.mSustainBullets;
        LaunchLine(bullet, mSkillConfig, mSkillConfig.mBullets);
    }
};

class SkillExecution_ShadowCock : public ConfiguredExecution<SkillConfig_ShadowCock, ChannelledExecution> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    void LaunchAll() override {
        for (const ShadowCockConfig& entry : mSkillConfig.mBullets) {
            Action_CockShadowCock shadow;
            shadow.mShadowCockConfig = entry;
            shadow.mAppearEffect = mSkillConfig.mAppearEffect;
            // The rate comes from the entry, so each shadow can deal different damage, while the
            // line templates have one rate for the whole skill.
            Launch(shadow, entry, entry.mDamageRate);
        }
    }
};

}  // namespace

void ChannelledConfig::Describe(Fields& fields) {
    SkillConfigBase::Describe(fields);
    GF_FIELDS(fields, mAttackPointEffect, mBulletRes);
}

void LineSkillConfig::Describe(Fields& fields) {
    ChannelledConfig::Describe(fields);
    GF_FIELDS(fields, mDamageRate, mDamageRange, mTargetPointEffect);
}

void SkillConfig_LineBullet::Describe(Fields& fields) {
    LineSkillConfig::Describe(fields);
    GF_FIELDS(fields, mBullets);
}

SkillExecution& SkillConfig_LineBullet::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_LineBullet>(ability, *this);
}

void SkillConfig_LineBulletBoom::Describe(Fields& fields) {
    LineSkillConfig::Describe(fields);
    GF_FIELDS(fields, mAudioClip, mAudioDelayTime, mBullets, mBulletRes2, mIsCommonBullet, mCommonBullets,
              mSustainBullets);
}

SkillExecution& SkillConfig_LineBulletBoom::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_LineBulletBoom>(ability, *this);
}

void SkillConfig_ShadowCock::Describe(Fields& fields) {
    ChannelledConfig::Describe(fields);
    GF_FIELDS(fields, mAppearEffect, mBullets);
}

SkillExecution& SkillConfig_ShadowCock::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_ShadowCock>(ability, *this);
}

}  // namespace gf::Brav::Combat
