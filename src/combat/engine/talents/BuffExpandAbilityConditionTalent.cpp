/*
 * Runs a talent between a start and an end condition, each of which can be immediate, delayed,
 * repeated, tied to an event or tied to an Hp share. ActivateAbility arms both; timers,
 * ExecEventHandler and Update then lead to Activate or OnEndTalent. OnEndTalent gets true when the
 * ability itself is being ended and false when the end condition is met.
 */
#include "combat/engine/talents/BuffExpandAbilityConditionTalent.h"

#include "combat/engine/BattleContext.h"
#include "combat/engine/BattleDirector.h"
#include "combat/engine/effects/EffectEntity.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"

namespace gf::Brav::Combat {

void BuffExpandAbilityConditionTalent::ActivateAbility() {
    BuffExpandAbilityEntity::ActivateAbility();
    const TriggerCondiftion& start = mConditions.mActivateCondition;
    // The start's delay is handled here because Arm ignores DelayTime: an end delay must count
    // from the activation, not from now.
    if (start.Is(EventExecType::DelayTime)) StartSchedulerOnce([this] { Activate(); }, start.GetDelayTime(mLevel));
    Arm(start, [this] { Activate(); });
    Arm(mConditions.mEndCondition, [this] { OnEndTalent(false); });
}

// DelayTime and HpP pass through without effect; Activate and Update deal with them.
void BuffExpandAbilityConditionTalent::Arm(const TriggerCondiftion& condition, const std::function<void()>& fire) {
    if (condition.Is(EventExecType::Now)) {
        fire();
    } else if (condition.Is(EventExecType::Interval)) {
        StartScheduler(fire, condition.mIntervalTime, kForever);
    } else if (condition.Is(EventExecType::Event)) {
        // `fire` is not used for events; they arrive through ExecEventHandler.
        mOwnerUnit.mEventComponent->AddListener(condition.mEventType, *this);
    }
}

void BuffExpandAbilityConditionTalent::EndAbility() {
    OnEndTalent(true);
    mOwnerUnit.mEventComponent->RemoveAllListener(*this);
}

void BuffExpandAbilityConditionTalent::Activate() {
    const TriggerCondiftion& end = mConditions.mEndCondition;
    if (end.Is(EventExecType::DelayTime)) {
        // A new activation restarts the running time; the old timer would otherwise end the talent
        // early.
        RemoveScheduler(mEndTimer);
        mEndTimer = StartSchedulerOnce([this] { OnEndTalent(false); }, end.GetDelayTime(mLevel));
    }
    OnActivateTalent();
}

void BuffExpandAbilityConditionTalent::ExecEventHandler(EventTriggerType eventType) {
    const auto awaits = [eventType](const TriggerCondiftion& condition) {
        return condition.Is(EventExecType::Event) && condition.mEventType == eventType;
    };
    // If both conditions wait for the same event, it only activates.
    if (awaits(mConditions.mActivateCondition)) {
        Activate();
    } else if (awaits(mConditions.mEndCondition)) {
        OnEndTalent(false);
    }
}

void BuffExpandAbilityConditionTalent::Update(float dt) {
    BuffExpandAbilityEntity::Update(dt);
    // No earlier activation is remembered here, so Activate is called on each tick that the Hp
    // test holds.
    if (CheckTrigger(mConditions.mActivateCondition)) Activate();
    if (CheckTrigger(mConditions.mEndCondition)) OnEndTalent(false);
    // Comes last, so a RunOut during the steps above takes effect in the same tick.
    if (mIsWillDestory) Destroy(&mBuffAbility);
}

bool BuffExpandAbilityConditionTalent::CheckTrigger(const TriggerCondiftion& condition) const {
    if (!condition.Is(EventExecType::HpP)) return false;
    // The opponent may be missing, in which case the condition does not hold.
    const UnitEntity* watched = GetTargetUnit(condition.mIsSelf);
    // The table gives percent and HpFraction a share, so 30 is compared as 0.3.
    return watched && MathHelper::IsJudgeTrue(watched->mAttributeComponent->HpFraction(),
                                              condition.GetHpP(mLevel) / 100, condition.mJudgeType);
}

UnitEntity* BuffExpandAbilityConditionTalent::GetTargetUnit(bool isSelf) const {
    return isSelf ? &mOwnerUnit : mOwnerUnit.Target();
}

EffectEntity* BuffExpandAbilityConditionTalent::AddEffect(const EffectConfig& effectConfig, UnitEntity& targetUnit) {
    return EffectEntity::Spawn(effectConfig, targetUnit);
}

void BuffExpandAbilityConditionTalent::RemoveEffect(EffectEntity* effectEntity) {
    Destroy(effectEntity);
}

void BuffExpandAbilityConditionTalent::ShowEffects(UnitEntity& target) const {
    AddEffect(mConditions.mOwnerEffect, mOwnerUnit);
    AddEffect(mConditions.mTargetEffect, target);
}

void BuffExpandAbilityConditionTalent::NotifyStatus(bool isActive) const {
    const auto& director = Battle().mDirector;
    // The callback is optional; without one the change goes unreported.
    if (director && director->OnTalentStatusChanged) {
        director->OnTalentStatusChanged(mOwnerUnit.IsSelfTeam(), BuffId(), isActive);
    }
}

void BuffExpandAbilityConditionTalent::RunOut() {
    NotifyStatus(false);
    // A rooster's own talent stays attached and can start again; another buff is marked for Update
    // to destroy.
    if (!mBuffAbility.mIsTanlent) mIsWillDestory = true;
}

}  // namespace gf::Brav::Combat
