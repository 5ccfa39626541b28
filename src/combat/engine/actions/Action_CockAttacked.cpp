/*
 * Plays out a rooster's reaction to a hit. Executing starts the hit stop beside the rest, raises
 * the hit events and then chooses between SoftHit, a short stagger, and Fall. A fallen rooster
 * gets several tries to stand up; when they fail, ChechReborn either offers the player a revival
 * or lets the rooster die. The steps are coroutines and callbacks that share mActionData and the
 * executor's state, and OnDestroy tidies up wherever the reaction is cut off.
 */
#include "combat/engine/actions/Action_CockAttacked.h"

#include "combat/engine/BattleConfigData.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/BattleDirector.h"
#include "combat/engine/FightSounds.h"
#include "combat/engine/actions/BasicActions.h"
#include "combat/engine/data/BuffDataObject.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/rooster/DamageRule.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/MessageManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/RandomHelper.h"

namespace gf::Brav::Combat {

namespace {

// Above this share of its Hp a rooster never falls and always gets up.
constexpr float kSturdyHp = 0.5f;
// The share of MaxHP that a revival adds to what Hp is left.
constexpr float kReviveHp = 0.5f;
// A rate for ExecMoveCurve, not a distance per second: KnockDown passes 1 / mAttackedFallSlideTime
// in the same place, so this value matches a slide of 0.3 seconds.
constexpr float kStaggerSpeed = 3.3333333f;
constexpr float kGaugeDelay = 0.5f;
// With the delay of 0.5 and an interval of 0.8, the tries come about 1.3, 2.1 and 2.9 seconds
// after the knockdown.
constexpr int kStandUpTries = 3;
constexpr float kTryInterval = 0.8f;
constexpr float kSettleTime = 0.1f;

class ActionExecution_CockAttacked : public ActionExecution<Action_CockAttacked, SlidingExecution> {
public:
    using ActionExecution::ActionExecution;

private:
    void Executing() override;
    void OnDestroy() override;

    Task HitStop();
    void RaiseHitEvents();
    void Raise(EventTriggerType onAttacker, EventTriggerType onExecutor);
    bool IsFall() const;
    Task SoftHit();
    Task Fall();
    void KnockDown();
    bool IsStandUp();
    Task StandUp();
    void AddImmuneDamageBuff();
    void ChechReborn();
    void OnRebornAnswer(bool isReborn);
    void ExecDead();

    UnitEntity& Attacker() const { return *mActionData.mAttackUnit; }
    AttributeComponent& Attributes() const { return *mExecutor->mAttributeComponent; }
    bool IsAdditional() const { return mActionData.mAttackType == AttackType::AdditionalAttack; }
    static bool Roll(float chance) { return RandomHelper::RandomRange(0.0f, 1.0f) <= chance; }

    // This reaction holds one count of the executor's ImmuneDamage.
    bool mIsImmuneDamage = false;
};

void ActionExecution_CockAttacked::Executing() {
    // Attacker() dereferences this pointer without a check, so it must be filled before anything
    // else runs. The record is this execution's own copy, so the caller's stays as it was.
    if (!mActionData.mAttackUnit) mActionData.mAttackUnit = Target() ? Target() : mExecutor;
    HitStop();
    RaiseHitEvents();
    // A talent may have answered those events with a hit or a cast that has replaced this reaction.
    if (mIsEnded) return;
    if (IsFall()) {
        Fall();
    } else {
        SoftHit();
    }
}

void ActionExecution_CockAttacked::OnDestroy() {
    SlidingExecution::OnDestroy();
    if (!mExecutor->mIsDead) {
        // The exchange gives the count back once and only if KnockDown took it. A dead rooster
        // skips this and keeps its immunity.
        if (std::exchange(mIsImmuneDamage, false)) mExecutor->AddStatus(StatusType::ImmuneDamage, -1);
        if (mGameUnitView()) mGameUnitView()->EndFallTime();
    }
    // The reaction can end between the two halves of HitStop, which would leave the battle slowed.
    Time::SetScale(1);
}

Task ActionExecution_CockAttacked::HitStop() {
    co_await WaitAsync(mConfigData().mTempWaitTime);
    Battle().BeginHitStop(mConfigData().mTempTimeScale);
    co_await WaitAsync(mConfigData().mTempTime);
    Battle().EndHitStop();
}

// One hit can raise several pairs: a critical SkillAttack raises the damage, skill damage and crit
// events, but not the attack events. Additional damage leaves out the general damage pair, so that
// a talent which answers that event with extra damage does not set itself off again.
void ActionExecution_CockAttacked::RaiseHitEvents() {
    using enum EventTriggerType;
    if (!IsAdditional()) Raise(PostCauseDamage, PostReceiveDamage);
    if (IsMelee(mActionData.mAttackType)) Raise(PostGiveAttack, PostReceiveAttack);
    if (mActionData.mAttackType == AttackType::SkillAttack) Raise(PostCauseSkillDamage, PostReceiveSkillDamage);
    if (mActionData.mIsCrit) Raise(PostGiveCrit, PostReceiveCrit);
}

void ActionExecution_CockAttacked::Raise(EventTriggerType onAttacker, EventTriggerType onExecutor) {
    Attacker().TriggerEvent(onAttacker);
    mExecutor->TriggerEvent(onExecutor);
}

// Without Hp the rooster falls whatever the kind of hit. Otherwise additional damage does not
// knock it down, nor does any hit that finds it above half its Hp; at exactly half the dice still
// decide.
bool ActionExecution_CockAttacked::IsFall() const {
    const float hp = Attributes().HpFraction();
    if (IsAdditional()) Log::Debug("curHpP curHpP curHpP ==== {}", hp);
    if (hp <= 0) return true;
    if (IsAdditional() || hp > kSturdyHp) return false;
    return Roll(
        DamageRule::FallChance(*Attacker().mAttributeComponent, Attributes(), mActionData.mDamage, mActionData.mHpP));
}

Task ActionExecution_CockAttacked::SoftHit() {
    AudioManager::PlaySound(FightSounds::kSoftHit);
    mGameUnitView()->PlayAttackedEffect(mActionData.mAttackedPoint, false);
    if (!IsAdditional()) {
        mGameUnitView()->TriggerAttacked();
        const int repelLen = Attacker().mAttributeComponent->GetByKey(AttributeType::RepelLen);
        Log::Debug("攻击者附加击退值：{}", repelLen);
        // The attacker's repel value and the hit's own extra length add to the configured one: 1 +
        // 2 + 0.5 pushes the rooster back by 3.5. Additional damage skips the stagger and ends the
        // reaction at once.
        const float length =
            mConfigData().mSoftAttackedMaxLen + static_cast<float>(repelLen) + mActionData.mExtraRepalLen;
        ExecMoveCurve(GroundAhead(-length), kStaggerSpeed);
        co_await WaitAsync(mConfigData().mSoftAttackedTime);
    }
    EndExecute();
}

Task ActionExecution_CockAttacked::Fall() {
    KnockDown();
    co_await WaitAsync(kGaugeDelay);
    mGameUnitView()->StartFallTime();
    // Inside the loop triesLeft is 2, 1 and 0, so the struggle plays after the first two failures
    // and the last one goes straight to ChechReborn.
    for (int triesLeft = kStandUpTries; triesLeft-- > 0;) {
        co_await WaitAsync(kTryInterval);
        if (IsStandUp()) {
            StandUp();
            // StandUp ends the reaction itself, so going on from here would offer a revival to a
            // rooster already on its feet.
            co_return;
        }
        if (triesLeft > 0) mGameUnitView()->TriggerStruggle();
    }
    ChechReborn();
}

void ActionExecution_CockAttacked::KnockDown() {
    mExecutor->mIsFall = true;
    // Recorded together with the status below, so that OnDestroy knows there is a count to return.
    // Both come before the fall events, whose listeners then meet a rooster that is already
    // immune.
    mIsImmuneDamage = true;
    mExecutor->AddStatus(StatusType::ImmuneDamage, 1);
    MessageManager::Instance().EmitMessage(Constant::MSG_SHAKE_SCREEN);
    mGameUnitView()->ResetTriggerStandUp();
    Raise(EventTriggerType::PostGiveFall, EventTriggerType::PostReceiveFall);
    AudioManager::PlaySound(FightSounds::kFall);
    mGameUnitView()->PlayAttackedEffect(mActionData.mAttackedPoint, true);
    mGameUnitView()->TriggerFall();
    const BattleConfigData& config = mConfigData();
    ExecMoveCurve(GroundAhead(-(config.mAttackedMaxLen + mActionData.mExtraRepalLen)),
                  1 / config.mAttackedFallSlideTime);
    const auto& onHitFall = Battle().mDirector->OnHitFall;
    if (mExecutor->mGroupType == GroupType::EnemyTeam && onHitFall) onHitFall();
    Log::Debug("受击：倒地结束");
}

bool ActionExecution_CockAttacked::IsStandUp() {
    const float hp = Attributes().HpFraction();
    if (hp > kSturdyHp) return true;
    // A charge of this attribute guarantees the rise even at 0 Hp, because it is tested before Hp
    // is. It is spent only here, so a rooster above half its Hp gets up without using one.
    if (Attributes()[AttributeType::ImmuneFillNum] != 0) {
        Log::Debug("通过坚挺效果起身了！");
        Attributes().Add(AttributeType::ImmuneFillNumBase, -1);
        return true;
    }
    return hp > 0 && Roll(DamageRule::StandUpChance(*Attacker().mAttributeComponent, Attributes(), mActionData.mHpP));
}

Task ActionExecution_CockAttacked::StandUp() {
    mExecutor->mIsFall = false;
    mGameUnitView()->TriggerStandUp();
    mGameUnitView()->EndFallTime();
    co_await WaitAsync(mConfigData().mAttackedStandUpTime);
    mExecutor->TriggerEvent(EventTriggerType::PostSelfStand);
    Attacker().TriggerEvent(EventTriggerType::PostEnemyStand);
    if (const auto& onStandUp = Battle().mDirector->OnStandUp) onStandUp();
    // The timed buff must start before EndExecute, since OnDestroy then gives back the immunity
    // held since the fall. The overlap leaves no gap between the two.
    AddImmuneDamageBuff();
    Log::Debug("受击：起身");
    co_await WaitAsync(kSettleTime);
    EndExecute();
}

void ActionExecution_CockAttacked::AddImmuneDamageBuff() {
    if (auto buff = Assets::LoadRecord<BuffDataObject>("Data/Buff/SkillBuff/Buff_QiShenWuDi")) {
        mExecutor->AddTimedBuff(std::move(buff), *mExecutor, mConfigData().mStandUpImmuneDamageTime);
    }
}

void ActionExecution_CockAttacked::ChechReborn() {
    BattleDirector& director = *Battle().mDirector;
    // Revival is offered to the player's side, outside PvP, and once per director. The flag is set
    // before the dialog opens, so a refusal uses the offer up too.
    if (!mExecutor->IsSelfTeam() || director.mIsSelfReborn || director.IsPvpFight()) {
        ExecDead();
        return;
    }
    director.mIsSelfReborn = true;
    director.PauseBattle();
    // The answer arrives later, when this reaction may be gone, so the callback holds an EntityRef
    // and checks it.
    const auto answer = [self = EntityRef(this)](bool isReborn) {
        if (self) self->OnRebornAnswer(isReborn);
    };
    DialogManager::Instance->CreateDialog(Constant::BattleRebornDialog, {{"Callback", answer}});
}

void ActionExecution_CockAttacked::OnRebornAnswer(bool isReborn) {
    Battle().ResumeBattle();
    if (!isReborn) {
        ExecDead();
        return;
    }
    const auto hp = static_cast<float>(Attributes()[AttributeType::Hp]);
    // A rooster can lie here with Hp left after failed rolls, and keeps it: 40 of 200 becomes 140,
    // while 0 of 301 becomes 150 after truncation.
    Attributes().Set(AttributeType::Hp,
                     Truncate(hp + static_cast<float>(Attributes()[AttributeType::MaxHP]) * kReviveHp));
    mGameUnitView()->UpdateFallNum(false);
    StandUp();
}

// The unit's next tick carries the death out, and ends this reaction.
void ActionExecution_CockAttacked::ExecDead() {
    // Set before the reaction ends, because OnDestroy reads it to decide whether to lift the
    // immunity and close the fall gauge.
    mExecutor->mIsDead = true;
    mGameUnitView()->TriggerDead();
    mGameUnitView()->StartLose();
    Log::Debug("受击：死亡");
    StartSchedulerOnce([this] { EndExecute(); }, kSettleTime);
}

}  // namespace

void Action_CockAttacked::Describe(Fields& fields) {
    ActionBase::Describe(fields);
    GF_FIELDS(fields, mDamage, mHpP, mAttackType, mIsCrit, mAttackedPoint, mExtraRepalLen);
}

ActionExecutionEntity& Action_CockAttacked::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockAttacked>(*this, execData);
}

}  // namespace gf::Brav::Combat
