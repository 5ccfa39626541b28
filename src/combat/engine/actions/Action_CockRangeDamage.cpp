/*
 * Resolves hits that need no body contact. The execution plays its sound and effect, waits,
 * measures the distance to the target and hands over to ExecAttack, which works out the raw damage
 * from the HitAction, passes it to the target's behaviour and then adds the optional buff and the
 * effect. ExecAttack and RawDamage work from their arguments alone, so any HitAction can use them.
 * The placement helpers draw the offsets for volleys.
 */
#include "combat/engine/actions/Action_CockRangeDamage.h"

#include "combat/engine/abilities/BuffAbilityEntity.h"
#include "combat/engine/abilities/SkillAbilityEntity.h"
#include "combat/engine/effects/EffectEntity.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/rooster/DamageRule.h"
#include "combat/engine/units/UnitEntity.h"
#include "framework/util/RandomHelper.h"

namespace gf::Brav::Combat {

namespace {

class ActionExecution_CockRangeDamage : public ActionExecution<Action_CockRangeDamage> {
public:
    using ActionExecution::ActionExecution;

private:
    void Executing() override { Run(); }

    Task Run() {
        PlaySoundAfter(mActionData.mAudioClip, mActionData.mAudioDelayTime);
        if (mActionData.mAttackPointEffect.Enable) {
            EffectEntity::SpawnIfSet(mActionData.mAttackPointEffect, *mExecutor, Target(), mActionData.mStartPosition);
        }
        // The distance is measured after this wait, so an opponent that leaves the range in the
        // meantime is not hit.
        if (mActionData.mDamageCheckDelay > 0) co_await WaitAsync(mActionData.mDamageCheckDelay);
        // The comparison is strict: with the default range of 1, a target at a distance of exactly
        // 1 is missed. A miss still reaches EndExecute, so a list that waits for this action goes
        // on.
        if (GetTargetDest(mActionData.mStartPosition.x) < mActionData.mDamageRange) {
            ExecAttack(*this, mActionData, AttackType::SkillAttack, 0);
        }
        EndExecute();
    }
};

}  // namespace

void ExecAttack(const ActionExecutionEntity& execution, const HitAction& hit, AttackType kind, float extraRepelLen) {
    UnitEntity& attacker = *execution.mExecutor;
    UnitEntity* target = attacker.Target();
    if (!Entity::IsVaild(target)) {
        Log::Debug("攻击目标不存在");
        return;
    }
    // The raw damage is worked out at the moment of the hit, so a rate applies to the attacker's
    // state now, not when the action began.
    BehaviorOf(*target).OnAttacked(kind, hit.RawDamage(attacker), attacker, target->mPosition(), extraRepelLen);
    if (hit.mAddBuffData) {
        // Caster, level and lifetime are filled in before ActivateAbility, so that the buff starts
        // with them. Without a skill in mExecData the level stays as attached.
        BuffAbilityEntity& buff = target->AttachBuffAbility(hit.mAddBuffData);
        buff.mCasterUnit = &attacker;
        if (const SkillAbilityEntity* skill = execution.mExecData.mSkillAbilityEntity) buff.mLevel = skill->mLevel;
        if (hit.mBuffDuration != 0) buff.mLifeTime = hit.mBuffDuration;
        buff.ActivateAbility();
    }
    EffectEntity::Spawn(hit.mAttackedEffect, attacker, *target, target->mPosition());
}

int HitAction::RawDamage(const UnitEntity& attacker) const {
    return mDamageRate > 0 ? DamageRule::RateDamage(attacker, mDamageRate) : mDamage;
}

void HitAction::Describe(Fields& fields) {
    ActionBase::Describe(fields);
    GF_FIELDS(fields, mAttackedEffect, mStartPosition, mDamage, mDamageRate, mAddBuffData, mBuffDuration, mAudioClip,
              mAudioDelayTime);
}

void Action_CockRangeDamage::Describe(Fields& fields) {
    HitAction::Describe(fields);
    GF_FIELDS(fields, mAttackPointEffect, mDamageRange, mDamageCheckDelay);
}

ActionExecutionEntity& Action_CockRangeDamage::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockRangeDamage>(*this, execData);
}

void PlacementX::Describe(Fields& fields) {
    GF_FIELDS(fields, mIsFixX, mOffsetX, mOffsetXRange);
}

float PlacementX::DrawOffsetX() const {
    // A random placement is drawn anew on each call, so a caller that needs the same offset twice
    // has to keep it.
    return mIsFixX ? mOffsetX : RandomHelper::RandomRange(mOffsetXRange.Start, mOffsetXRange.End);
}

void RangeDamageConfig::Describe(Fields& fields) {
    PlacementX::Describe(fields);
    GF_FIELDS(fields, mDelayTime, mAudioClip, mAudioDelayTime);
}

}  // namespace gf::Brav::Combat
