/*
 * Casts the skills that send out a series of hits: area hits, blasts, flying bullets and vortices.
 * Each execution's Cast gives the caster its buff and goes through the entries of its settings,
 * firing them at once or through Schedule. An entry becomes an action in helpers that build on one
 * another, from Bullet to DriftingBullet to Vortex, or in GroundHit; Fire then adds the settings
 * common to all volleys and starts it. What Schedule has not yet built when the cast ends is never
 * fired.
 */
#include "combat/actions/skills/VolleySkills.h"

#include "combat/actions/projectiles/Projectiles.h"
#include "combat/actions/skills/TemplateExecution.h"
#include "combat/engine/BattleConfigData.h"
#include "combat/engine/data/BuffDataObject.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/scene/Node.h"

namespace gf::Brav::Combat {

namespace {

// The steps of a volley. Each builds on the settings' base class that it names, and serves the templates that have it.
class VolleyExecution : public TemplateExecution {
public:
    using TemplateExecution::TemplateExecution;

protected:
    // EveryRelease is left out because PoseAndFire handles it, once for each shot.
    void PlayAnimation() override {
        if (mVolley.mReleaseAnimation == ReleaseAnimationType::Loop) PlayLoopPose();
        if (mVolley.mReleaseAnimation == ReleaseAnimationType::OnceRelease) PlayOncePose();
    }

    // The counterpart of Fire: mIsAddBuff turns the buff on, and mIsSelfAddBuff decides whether
    // the caster gets it here, once, or each hit carries it.
    void GiveSelfBuff() {
        if (mVolley.mIsAddBuff && mVolley.mIsSelfAddBuff) AddSelfBuff(mVolley.mAddBuffData, mVolley.mBuffDuration);
    }

    void PoseAndFire(HitAction&& hit) {
        if (mVolley.mReleaseAnimation == ReleaseAnimationType::EveryRelease) PlayOncePose();
        Fire(std::move(hit));
    }

    // Takes any kind of hit by reference to its base, so the derived action keeps its own fields.
    // The attacked effect and the buff are set here, just before the start, and need not be filled
    // in by the builders.
    void Fire(HitAction&& hit) {
        hit.mAttackedEffect = mVolley.mAttackedEffect;
        if (mVolley.mIsAddBuff && !mVolley.mIsSelfAddBuff) {
            hit.mAddBuffData = mVolley.mAddBuffData;
            hit.mBuffDuration = mVolley.mBuffDuration;
        }
        StartAction(hit, *mExecutor);
    }

    // Damage and start position are taken when this is called. For a scheduled shot that is the
    // moment of firing, so it follows a caster who has moved or whose AttackPower has changed
    // since the cast began.
    template <class Action>
    Action Bullet(const BulletVolleyConfig& config, Vec3 offset) const {
        Action bullet;
        bullet.mBulletRes = config.mBulletRes;
        bullet.mScale = config.mScale;
        bullet.mDamage = SkillDamage(config.mDamageRate);
        bullet.mStartPosition = mExecutor->mPosition() + offset;
        return bullet;
    }

    template <class Action>
    Action DriftingBullet(const DriftVolleyConfig& config, Vec3 offset) const {
        auto bullet = Bullet<Action>(config, offset);
        bullet.mMoveSpeed = config.mMoveSpeed;
        bullet.mMaxMoveLen = config.mMaxMoveLen;
        bullet.mAttackedDestroy = config.mAttackedDestroy;
        return bullet;
    }

    // The entry supplies only the place; everything else is common to the vortices of the skill.
    // mDamageRate comes in through Bullet.
    Action_CockSustainBullet Vortex(const VortexVolleyConfig& config, const BulletCommonConfig& entry) const {
        auto vortex = DriftingBullet<Action_CockSustainBullet>(config, entry.DrawOffset(mExecutor->Forward()));
        vortex.mSustainTime = config.mSustainTime;
        vortex.mDamageInterval = config.mDamageInterval;
        vortex.mDamageRange = config.mDamageRange;
        vortex.mAttractSpeed = config.mAttractSpeed;
        vortex.mAttractRange = config.mAttractRange;
        return vortex;
    }

    // A template because the two settings classes that use it have mAttackPointEffect and
    // mDamageCheckDelay without a common base that declares them. Range and rate are parameters
    // since the two name them differently.
    template <class Config>
    Action_CockRangeDamage GroundHit(const Config& config, const RangeDamageConfig& entry, float range,
                                     float rate) const {
        Action_CockRangeDamage hit = AreaHit(entry, range, rate);
        // AreaHit starts from the caster's own height; this puts the hit at the standard unit
        // height wherever the caster is.
        hit.mStartPosition.y = mConfigData().mDefautUnitY;
        hit.mAttackPointEffect = config.mAttackPointEffect;
        hit.mDamageCheckDelay = config.mDamageCheckDelay;
        return hit;
    }

    // The same object as mSkillConfig in the subclasses, seen as the base of all volleys. A
    // template that is no VolleyConfig makes the cast throw std::bad_cast.
    const VolleyConfig& mVolley = dynamic_cast<const VolleyConfig&>(*mSkillData.SkillTemplateConfig);
};

template <class Config>
using Volley = ConfiguredExecution<Config, VolleyExecution>;

class SkillExecution_RangeDamage : public Volley<SkillConfig_RangeDamage> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    Task Cast() override {
        GiveSelfBuff();
        // The loop variable has to be a reference: the scheduled function keeps a reference to the
        // entry, which must be the one in the settings and not a copy that ends with the loop.
        for (const RangeDamageConfig& entry : mSkillConfig.mDamages) DelayCreateDamage(entry);
        return EndAfterSchedule();
    }

    // The delay is spent here, so the hit gets none of its own. Pose, place and damage all belong
    // to the moment when the delay is over.
    void DelayCreateDamage(const RangeDamageConfig& entry) {
        Schedule(entry.mDelayTime, [this, &entry] {
            PoseAndFire(GroundHit(mSkillConfig, entry, mSkillConfig.mDamageRange, mSkillConfig.mDamageRate));
        });
    }
};

class SkillExecution_CommonBullet : public Volley<SkillConfig_CommonBullet> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    // Unlike the other volleys, this one starts all its blasts in the first step and leaves each
    // delay to the action. Place and damage are therefore fixed when the cast begins, and an
    // interruption of the caster leaves no blast unstarted.
    Task Cast() override {
        GiveSelfBuff();
        for (const BulletSustainConfig& entry : mSkillConfig.mBullets) PoseAndFire(Blast(entry));
        // A fixed short wait is enough, as nothing was scheduled and mLongestDelay is still 0.
        co_await WaitAsync(kScheduleMargin);
        EndExecuteWithSkillAfter();
    }

    Action_CockCommonBullet Blast(const BulletSustainConfig& entry) const {
        auto blast = Bullet<Action_CockCommonBullet>(mSkillConfig, entry.DrawOffset(mExecutor->Forward()));
        blast.mDelayTime = entry.mDelayTime;
        blast.mAudioClip = entry.mAudioClip;
        blast.mAudioDelayTime = entry.mAudioDelayTime;
        blast.mDamageDelay = mSkillConfig.mDamageDelay;
        blast.mDamageRange = mSkillConfig.mDamageRange;
        blast.mSustainTime = mSkillConfig.mSustainTime;
        blast.mDetonationTime = mSkillConfig.mDetonationTime;
        blast.mIsFollow = mSkillConfig.mIsFollow;
        blast.mRepelChange = mSkillConfig.mRepelChange;
        blast.mTargetPointEffect = mSkillConfig.mTargetPointEffect;
        return blast;
    }
};

class SkillExecution_EmitBullet : public Volley<SkillConfig_EmitBullet> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    static constexpr float kMuzzleHeight = 0.5f;

    Task Cast() override {
        GiveSelfBuff();
        for (const BulletEmitConfig& entry : mSkillConfig.mBullets) DelayCreateBullet(entry);
        return EndAfterSchedule();
    }

    void DelayCreateBullet(const BulletEmitConfig& entry) {
        Schedule(entry.mDelayTime, [this, &entry] {
            // The shot leaves from the caster's own x, at a height that varies by entry: a drawn
            // offset of 0.2 puts it 0.7 above the caster's position.
            const Vec3 muzzle(0, kMuzzleHeight + entry.DrawOffsetY(), 0);
            PoseAndFire(DriftingBullet<Action_CockEmitBullet>(mSkillConfig, muzzle));
        });
    }
};

class SkillExecution_SustainBullet : public Volley<SkillConfig_SustainBullet> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    Task Cast() override {
        GiveSelfBuff();
        for (const BulletSustainConfig& entry : mSkillConfig.mBullets) DelayCreateBullet(entry);
        return EndAfterSchedule();
    }

    // Built when the delay is over, so the vortex starts from where the caster is by then. The
    // backing model, the following and the sound are set here because Vortex also serves a skill
    // whose settings do not pass them on.
    void DelayCreateBullet(const BulletSustainConfig& entry) {
        Schedule(entry.mDelayTime, [this, &entry] {
            Action_CockSustainBullet vortex = Vortex(mSkillConfig, entry);
            vortex.mBulletResBack = mSkillConfig.mBulletResBack;
            vortex.mIsFollow = mSkillConfig.mIsFollow;
            vortex.mAudioClip = entry.mAudioClip;
            vortex.mAudioDelayTime = entry.mAudioDelayTime;
            PoseAndFire(std::move(vortex));
        });
    }
};

class SkillExecution_LJYKZ : public Volley<SkillConfig_LJYKZ> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    // The length of the cast's body too, whatever the delays of its entries are.
    static constexpr float kImmuneTime = 1.8f;

    // Loop is treated as OnceRelease, so the looping status is never switched on. With
    // EveryRelease there is no pose at all, because this skill fires through Fire and not
    // PoseAndFire.
    void PlayAnimation() override {
        const ReleaseAnimationType pose = mSkillConfig.mReleaseAnimation;
        if (pose != ReleaseAnimationType::Loop && pose != ReleaseAnimationType::OnceRelease) return;
        Log::Debug("PlayAnimation PlayAnimation PlayAnimation === False");
        PlayOncePose();
    }

    // The vortices start at once, while the body hits are scheduled. The wait does not look at
    // mLongestDelay as EndAfterSchedule does, so a body hit comes only if its delay runs out
    // before the cast ends; a delay of 1.5 fits within the 1.8 s.
    Task Cast() override {
        GiveSelfBuff();
        StopPose();
        SetImmune(true);
        for (const LJYKZConfig& entry : mSkillConfig.mBullets) Fire(Vortex(mSkillConfig, entry));
        for (const RangeDamageConfig& entry : mSkillConfig.mDamages) DelayCreateDamage(entry);
        co_await WaitAsync(kImmuneTime);
        // The task is not awaited, so the immunity is given back at the start of the after-cast
        // wait and does not cover it. After an interruption before this point, the teardown gives
        // it back.
        EndExecuteWithSkillAfter();
        SetImmune(false);
    }

    void DelayCreateDamage(const RangeDamageConfig& entry) {
        Log::Debug("DelayCreateDamage config.mDelayTime = {}", entry.mDelayTime);
        Schedule(entry.mDelayTime, [this, &entry] {
            auto hit = GroundHit(mSkillConfig, entry, mSkillConfig.mBodyDamageRange, mSkillConfig.mBodyDamageRate);
            // AreaHit has copied the entry's sound; clearing it keeps the body hits silent.
            hit.mAudioClip = {};
            Fire(std::move(hit));
        });
    }
};

}  // namespace

void VolleyConfig::Describe(Fields& fields) {
    SkillConfigBase::Describe(fields);
    GF_FIELDS(fields, mAttackedEffect, mDamageRate, mIsAddBuff, mIsSelfAddBuff, mAddBuffData, mBuffDuration,
              mReleaseAnimation);
}

void BulletVolleyConfig::Describe(Fields& fields) {
    VolleyConfig::Describe(fields);
    GF_FIELDS(fields, mBulletRes, mScale);
}

void DriftVolleyConfig::Describe(Fields& fields) {
    BulletVolleyConfig::Describe(fields);
    GF_FIELDS(fields, mMoveSpeed, mMaxMoveLen, mAttackedDestroy);
}

void VortexVolleyConfig::Describe(Fields& fields) {
    DriftVolleyConfig::Describe(fields);
    GF_FIELDS(fields, mDamageInterval, mDamageRange, mSustainTime, mAttractRange, mAttractSpeed);
}

void SkillConfig_RangeDamage::Describe(Fields& fields) {
    VolleyConfig::Describe(fields);
    GF_FIELDS(fields, mAttackPointEffect, mDamageRange, mDamageCheckDelay, mDamages);
}

SkillExecution& SkillConfig_RangeDamage::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_RangeDamage>(ability, *this);
}

void SkillConfig_CommonBullet::Describe(Fields& fields) {
    BulletVolleyConfig::Describe(fields);
    GF_FIELDS(fields, mMoveSpeed, mMaxMoveLen, mDamageDelay, mDamageInterval, mDamageRange, mSustainTime,
              mDetonationTime, mIsFollow, mRepelChange, mAttackedDestroy, mBullets, mTargetPointEffect);
}

SkillExecution& SkillConfig_CommonBullet::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_CommonBullet>(ability, *this);
}

void SkillConfig_EmitBullet::Describe(Fields& fields) {
    DriftVolleyConfig::Describe(fields);
    GF_FIELDS(fields, mBullets);
}

SkillExecution& SkillConfig_EmitBullet::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_EmitBullet>(ability, *this);
}

void SkillConfig_SustainBullet::Describe(Fields& fields) {
    VortexVolleyConfig::Describe(fields);
    GF_FIELDS(fields, mBulletResBack, mIsFollow, mBullets);
}

SkillExecution& SkillConfig_SustainBullet::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_SustainBullet>(ability, *this);
}

void SkillConfig_LJYKZ::Describe(Fields& fields) {
    VortexVolleyConfig::Describe(fields);
    // This skill has two sets of damage settings: the inherited mDamageRange and mDamageRate are
    // for the vortices, the ones with Body in their names for the scheduled hits.
    GF_FIELDS(fields, mBullets, mBodyDamageRange, mBodyDamageRate, mDamageCheckDelay, mDamages, mAttackPointEffect);
}

SkillExecution& SkillConfig_LJYKZ::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_LJYKZ>(ability, *this);
}

}  // namespace gf::Brav::Combat
