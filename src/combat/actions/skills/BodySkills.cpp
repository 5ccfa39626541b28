/*
 * Runs the skills a rooster performs with its own body: a basic attack with an extra hit, two
 * jumps back and four moves. Each Cast fills an action from mSkillConfig and starts it; apart from
 * the bomb skill, which ends with its schedule, it awaits that action before ending. The move
 * skills go through Move and Finish of MoveExecution, which also takes away the effect and the
 * immunity. Subscriptions and scene objects that a cast holds are released in OnDestroy.
 */
#include "combat/actions/skills/BodySkills.h"

#include "combat/actions/motions/SkillMotions.h"
#include "combat/actions/skills/TemplateExecution.h"
#include "combat/engine/BattleConfigData.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/actions/BasicActions.h"
#include "combat/engine/data/BuffDataObject.h"
#include "combat/engine/effects/BattleMask.h"
#include "combat/engine/effects/EffectEntity.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/scene/Node.h"

namespace gf::Brav::Combat {

namespace {

// Listens to the executor's attack event while a basic attack runs, and adds the skill's damage,
// effect and buff at the first contact. An attack that misses gives none of these, except a buff
// that was given up front.
class SkillExecution_Attack : public ConfiguredExecution<SkillConfig_Attack> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    static inline const Vec3 kEffectOffset{0, 1, 0};

    // Needs both flags. OnContact asks again, so that a buff given at the start is not given a
    // second time.
    bool IsBuffUpFront() const { return mSkillConfig.mIsSelfAddBuff && mSkillConfig.mIsNotNeedHited; }

    Task Cast() override {
        // Must come before StartAttack, or a contact made as the attack starts would be missed.
        mContact = BehaviorOf(*mExecutor).OnUnitAttackEvent.Add([this](Vec2 point) { OnContact(point); });
        if (IsBuffUpFront()) AddSelfBuff(mSkillConfig.mBuffData, mSkillConfig.mDuration);
        co_await HoldAction(StartAttack());
        EndExecute();
    }

    ExecutionEntity& StartAttack() const {
        CustomBehaviorComponent& behavior = BehaviorOf(*mExecutor);
        switch (mSkillConfig.mAttackType) {
            case AttackType::NormalAttack: return behavior.CreateNormalAttack(false);
            case AttackType::HeavyAttack: return behavior.CreateHeavyAttack(false);
            case AttackType::JumpAttack: return behavior.CreateJumpAttack(false);
            // The method returns a reference, so an unknown type must still yield an attack for
            // Cast to wait on.
            default: Log::Warn("攻击动作不存在, 默认替换为迅啄"); return behavior.CreateNormalAttack(true);
        }
    }

    void OnContact(Vec2 point) {
        // Comes first so that one cast hits once. The contact is used up even if there is no
        // damage or no target.
        IgnoreContacts();
        const int damage = SkillDamage(mSkillConfig.mDamageRate);
        UnitEntity* target = Target();
        // A damage of 0 also skips the effect and the buff below.
        if (damage == 0 || !target) return;
        BehaviorOf(*target).OnAttacked(AttackType::SkillAttack, damage, *mExecutor, point, 0);
        MirrorForEnemy(EffectEntity::Spawn(mSkillConfig.mAttackPointEffect, *mExecutor, *mExecutor,
                                           mExecutor->mPosition() + kEffectOffset));
        if (!mSkillConfig.mBuffData || IsBuffUpFront()) return;
        // With mIsSelfAddBuff the executor gets the buff, here only after a contact. Without it
        // the target does, whatever mIsNotNeedHited says.
        UnitEntity* receiver = mSkillConfig.mIsSelfAddBuff ? mExecutor : target;
        receiver->AddTimedBuff(mSkillConfig.mBuffData, *mExecutor, mSkillConfig.mDuration);
    }

    void IgnoreContacts() { BehaviorOf(*mExecutor).OnUnitAttackEvent.Remove(mContact); }

    void OnDestroy() override {
        // A cast that made no contact is still subscribed, and its handler captures this.
        IgnoreContacts();
        TemplateExecution::OnDestroy();
    }

    Signal<Vec2>::Token mContact = 0;
};

class SkillExecution_JumpBack : public ConfiguredExecution<SkillConfig_JumpBack> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    Task Cast() override {
        // Given before the jump starts, so its duration already runs during the jump.
        AddSelfBuff(mSkillConfig.mBuffData, mSkillConfig.mDuration);
        Action_CockJumpBack jump;
        jump.mJumpLen = mSkillConfig.mJumpLen;
        co_await HoldAction(StartAction(jump, *mExecutor));
        EndExecute();
    }
};

class SkillExecution_BoomEgg : public ConfiguredExecution<SkillConfig_BoomEgg> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    Task Cast() override {
        Action_CockJumpBack jump;
        jump.mJumpLen = mSkillConfig.mJumpLen;
        jump.mJumpSpeed = mSkillConfig.mJumpSpeed;
        // The jump is not awaited, so the bomb delays count from the start of the cast and not
        // from the landing. Bombs can therefore be laid while the rooster is still in the air.
        HoldAction(StartAction(jump, *mExecutor));
        for (const RangeDamageConfig& entry : mSkillConfig.mDamages) {
            // Each step keeps a reference to its entry in mSkillConfig, so the config must stay
            // alive and its list unchanged until the last bomb is laid.
            Schedule(entry.mDelayTime, [this, &entry] { LayBomb(entry); });
        }
        // Cast has no co_await and is a plain function here: it sets everything up at once and
        // passes on the task that ends the skill when the schedule is done.
        return EndAfterSchedule();
    }

    // AreaHit is called only when the entry's delay is over, not when the skill is cast.
    void LayBomb(const RangeDamageConfig& entry) {
        Action_CockRangeDamage blast = AreaHit(entry, mSkillConfig.mDamageRange, mSkillConfig.mDamageRate);
        blast.mAttackPointEffect = mSkillConfig.mAttackPointEffect;
        blast.mDamageCheckDelay = mSkillConfig.mDamageCheckDelay;
        StartAction(blast, *mExecutor);
    }
};

// A cast that is cut short ends its move, and so still runs the steps after it, its arrival hit included.
class MoveExecution : public TemplateExecution {
public:
    using TemplateExecution::TemplateExecution;

protected:
    // The motion is a local of Cast. Awaiting the returned task keeps that coroutine's frame, and
    // the motion in it, alive during the move.
    Task Move(ActionBase& motion) { return HoldAction(StartAction(motion, *mExecutor, mInputTarget)); }

    // Shared ending of the move skills. It clears immunity even for a skill that did not ask for
    // it, so a move that needs to stay immune longer cannot use it as it is.
    void Finish() {
        RemoveEffect();
        EndExecuteWithSkillAfter();
        SetImmune(false);
    }
};

class SkillExecution_SJQY : public ConfiguredExecution<SkillConfig_SJQY, MoveExecution> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    Task Cast() override {
        // Set before the dash starts and held until Finish, so the whole move is covered.
        SetImmune(true);
        HoldEffect(mSkillConfig.mAttackPointEffect);
        Action_CockMoveSJQY dash;
        // The dash carries the damage and strikes on its way, so no hit follows the move.
        dash.mDamage = SkillDamage(mSkillConfig.mDamageRate);
        dash.mMoveSpeed = mSkillConfig.mMoveSpeed;
        dash.mAttackNum = mSkillConfig.mAttackNum;
        dash.mAttackCd = mSkillConfig.mAttackCd;
        dash.mTargetPointEffect = mSkillConfig.mTargetPointEffect;
        dash.mAudioClip = mSkillConfig.mAudioClip;
        co_await Move(dash);
        Finish();
    }
};

class SkillExecution_SYZF : public ConfiguredExecution<SkillConfig_SYZF, MoveExecution> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    Task Cast() override {
        // Here the config decides whether the executor is immune during the move.
        SetImmune(mSkillConfig.mIsImmuneDamage);
        HoldEffect(mSkillConfig.mAttackPointEffect);
        Action_CockMoveSYZF fan;
        fan.mDamage = SkillDamage(mSkillConfig.mDamageRate);
        fan.mBulletRes = mSkillConfig.mBulletRes;
        fan.mTargetPointEffect = mSkillConfig.mTargetPointEffect;
        // The action gets the whole list of bullets; this skill only waits for the move to end.
        fan.mBullets = mSkillConfig.mBullets;
        co_await Move(fan);
        Finish();
    }
};

class SkillExecution_YKTJ : public ConfiguredExecution<SkillConfig_YKTJ, MoveExecution> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    static inline const Vec3 kBehindUnits{0, 0, 1};

    Task Cast() override {
        SetImmune(true);
        // The mask is optional. Without one mEffect stays null, which OnDestroy checks for.
        if (mSkillConfig.mMaskObject) DimStage();
        HoldEffect(mSkillConfig.mAttackPointEffect);
        Action_CockMoveYKTJ leap;
        leap.mOffsetAngle = mSkillConfig.mOffsetAngle;
        leap.mMoveSpeed = mSkillConfig.mMoveSpeedX;
        leap.mTargetPointEffect = mSkillConfig.mTargetPointEffect;
        leap.mBoomAudioClip = mSkillConfig.mBoomAudioClip;
        co_await Move(leap);
        // The leap is given no damage. The hit is made once it is over, measured from where the
        // rooster has ended up.
        HitWithin(mSkillConfig.mDamageRange, mSkillConfig.mDamageRate, mSkillConfig.mExtraRepalLenth);
        Finish();
    }

    void DimStage() {
        mEffect = Instantiate(mSkillConfig.mMaskObject, Battle().mBattleRoot);
        // An object without a BattleMask is still shown, in its own colours.
        if (const auto mask = mEffect->GetComponentInChildren<BattleMask>()) mask->ChangeColor(mSkillConfig.mMaskColor);
        mEffect->SetLocalPosition(kBehindUnits);
        mEffect->SetActive(true);
    }

    // Finish leaves the mask alone, so it stays until the execution is destroyed, also when the
    // cast is cut short.
    void OnDestroy() override {
        if (mEffect) mEffect->Destroy();
        TemplateExecution::OnDestroy();
    }

    Ref<Node> mEffect;
};

class SkillExecution_YeManChongZhuang : public ConfiguredExecution<SkillConfig_YeManChongZhuang, MoveExecution> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    // The widest gap between the two bodies that still counts as a collision.
    static constexpr float kReach = 0.5f;

    Task Cast() override {
        // Adds the body width to the gap, as the range is taken between unit positions: a width of
        // 1.2 gives 1.7.
        const float range = mConfigData().mCockWidth + kReach;
        PlayLoopPose();
        HoldEffect(mSkillConfig.mAttackPointEffect);
        co_await WaitAsync(mSkillConfig.mWaitTime);
        // The wind-up pose loops, so it must be stopped before the charge plays its own move
        // animation.
        StopPose();
        HoldEffect(mSkillConfig.mChargeEffect);
        Action_CockMoveLine charge;
        // The length carries the direction: 8 with a forward of -1 gives -8, a charge to the left.
        charge.mMoveLen = mSkillConfig.mMaxLength * mExecutor->Forward();
        charge.mMoveSpeed = mSkillConfig.mMoveSpeed;
        charge.mIsPlayMoveAnim = true;
        co_await Move(charge);
        // Checked once, after the charge has stopped, so an opponent out of range at that point is
        // not hit.
        HitWithin(range, mSkillConfig.mDamageRate, mSkillConfig.mExtraRepalLenth);
        Finish();
    }
};

}  // namespace

void SkillConfig_Attack::Describe(Fields& fields) {
    SkillConfigBase::Describe(fields);
    GF_FIELDS(fields, mAttackType, mDamageRate, mIsSelfAddBuff, mIsNotNeedHited, mBuffData, mDuration,
              mAttackPointEffect);
}

// The execution class must be the one built on this config type, as it reads its settings through
// mSkillConfig. The same holds for the pairs below.
SkillExecution& SkillConfig_Attack::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_Attack>(ability, *this);
}

void SkillConfig_JumpBack::Describe(Fields& fields) {
    SkillConfigBase::Describe(fields);
    GF_FIELDS(fields, mBuffData, mDuration, mJumpLen);
}

SkillExecution& SkillConfig_JumpBack::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_JumpBack>(ability, *this);
}

void SkillConfig_BoomEgg::Describe(Fields& fields) {
    SkillConfigBase::Describe(fields);
    GF_FIELDS(fields, mJumpLen, mJumpSpeed, mAttackPointEffect, mDamageRange, mDamageRate, mDamageCheckDelay, mDamages);
}

SkillExecution& SkillConfig_BoomEgg::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_BoomEgg>(ability, *this);
}

// Holds the two fields that all four move skills read: the effect held during the cast and the
// damage rate.
void MoveSkillConfig::Describe(Fields& fields) {
    SkillConfigBase::Describe(fields);
    GF_FIELDS(fields, mAttackPointEffect, mDamageRate);
}

void SkillConfig_SJQY::Describe(Fields& fields) {
    MoveSkillConfig::Describe(fields);
    GF_FIELDS(fields, mMoveSpeed, mAttackNum, mAttackCd, mTargetPointEffect, mAudioClip);
}

SkillExecution& SkillConfig_SJQY::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_SJQY>(ability, *this);
}

void SkillConfig_SYZF::Describe(Fields& fields) {
    MoveSkillConfig::Describe(fields);
    GF_FIELDS(fields, mBulletRes, mIsImmuneDamage, mTargetPointEffect, mBullets);
}

SkillExecution& SkillConfig_SYZF::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_SYZF>(ability, *this);
}

void SkillConfig_YKTJ::Describe(Fields& fields) {
    MoveSkillConfig::Describe(fields);
    GF_FIELDS(fields, mMoveSpeedX, mOffsetAngle, mDamageRange, mExtraRepalLenth, mTargetPointEffect, mBoomAudioClip,
              mMaskColor, mMaskObject);
}

SkillExecution& SkillConfig_YKTJ::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_YKTJ>(ability, *this);
}

// The charge adds its wind-up time and knock-back to the fields shared by the moves.
void SkillConfig_YeManChongZhuang::Describe(Fields& fields) {
    MoveSkillConfig::Describe(fields);
    GF_FIELDS(fields, mMaxLength, mMoveSpeed, mChargeEffect, mWaitTime, mExtraRepalLenth);
}

SkillExecution& SkillConfig_YeManChongZhuang::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_YeManChongZhuang>(ability, *this);
}

}  // namespace gf::Brav::Combat
