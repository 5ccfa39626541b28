/*
 * Gives the skill templates their common tools for damage, poses, effects, immunity and timing. A
 * cast takes hold of things through SetImmune, HoldEffect and HoldAction, which note them in
 * members, and OnDestroy lets go of whatever is still noted, whether the cast finished or was
 * interrupted.
 */
#include "combat/actions/skills/TemplateExecution.h"

#include <algorithm>

#include "combat/engine/core/MasterEntity.h"
#include "combat/engine/effects/EffectBase.h"
#include "combat/engine/effects/EffectEntity.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/rooster/DamageRule.h"
#include "combat/engine/units/UnitEntity.h"

namespace gf::Brav::Combat {

void TemplateExecution::OnDestroy() {
    EndAndClear(mCurExecutionEntity);
    RemoveEffect();
    SetImmune(false);
    StopPose();
    SkillExecution::OnDestroy();
}

int TemplateExecution::SkillDamage(float rate) const {
    return DamageRule::RateDamage(*mExecutor, rate);
}

// The limit itself is a miss: with a range of 1, an opponent at 0.8 is hit and one at 1 is not.
void TemplateExecution::HitWithin(float range, float rate, float extraRepelLen) {
    // Clearing the field ends a move too, and that is no arrival.
    if (World().IsTearingDown() || GetTargetDest(mExecutor->mPosition().x) >= range) return;
    BehaviorOf(*Target()).OnAttacked(AttackType::SkillAttack, SkillDamage(rate), *mExecutor, Target()->mPosition(),
                                     extraRepelLen);
}

void TemplateExecution::AddSelfBuff(const std::shared_ptr<const BuffDataObject>& buff, float duration) {
    if (buff) mExecutor->AddTimedBuff(buff, *mExecutor, duration);
}

// Only x is shifted. For a caster at x = 5 with Forward() -1, an offset of 2 gives x = 3.
Action_CockRangeDamage TemplateExecution::AreaHit(const RangeDamageConfig& entry, float range, float rate) const {
    Action_CockRangeDamage hit;
    hit.mStartPosition = mExecutor->mPosition() + Vec3(entry.DrawOffsetX() * mExecutor->Forward(), 0, 0);
    hit.mDamageRange = range;
    hit.mDamage = SkillDamage(rate);
    hit.mAudioClip = entry.mAudioClip;
    hit.mAudioDelayTime = entry.mAudioDelayTime;
    return hit;
}

void TemplateExecution::PlayOncePose() {
    mGameUnitView()->TriggerRelease();
}

void TemplateExecution::PlayLoopPose() {
    mGameUnitView()->SetReleaseSkillStatus(true);
    PlayOncePose();
}

void TemplateExecution::StopPose() {
    // The teardown calls this too, when the view may already be gone.
    if (const auto view = mGameUnitView()) view->SetReleaseSkillStatus(false);
}

void TemplateExecution::SetImmune(bool isImmune) {
    // Only a change of state touches the count, so repeated calls add 1 once and take it back
    // once. Counts held by others stay as they are.
    if (std::exchange(mHoldsImmunity, isImmune) == isImmune) return;
    mExecutor->AddStatus(StatusType::ImmuneDamage, isImmune ? 1 : -1);
}

void TemplateExecution::HoldEffect(const EffectConfig& effect) {
    if (effect.Enable) mEffectEntity = EffectEntity::Spawn(effect, *mExecutor);
}

void TemplateExecution::RemoveEffect() {
    Destroy(std::exchange(mEffectEntity, nullptr));
}

// Multiplies the present scale, so a second call on the same effect would turn it back.
void TemplateExecution::MirrorForEnemy(const EffectEntity* effect) const {
    if (!effect || !effect->mEffectObj) return;
    Node& node = effect->mEffectObj->GetNode();
    node.SetLocalScale(node.LocalScale() * Vec3(mExecutor->Forward(), 1, 1));
}

Task TemplateExecution::HoldAction(ExecutionEntity& action) {
    // There is room for one action; holding another drops the first from the teardown.
    mCurExecutionEntity = &action;
    return action.Finished();
}

void TemplateExecution::Schedule(float delay, std::function<void()> build) {
    // Runs inside the caller, before Schedule returns, and leaves mLongestDelay alone.
    if (delay <= 0) return build();
    mLongestDelay = std::max(mLongestDelay, delay);
    StartSchedulerOnce(std::move(build), delay);
}

Task TemplateExecution::EndAfterSchedule() {
    // Ending earlier would drop builds that are still pending. Delays of 0.3 and 0.9 give a wait
    // of 1 s. Call this in the same step as the Schedule calls, since the wait counts from here.
    if (mLongestDelay > 0) co_await WaitAsync(mLongestDelay + kScheduleMargin);
    EndExecuteWithSkillAfter();
}

}  // namespace gf::Brav::Combat
