/*
 * Carries out what a rooster does and what is done to it. A walk and a behaviour (wait, attack,
 * skill or hit reaction) are held in separate pointers, and starting an attack or skill ends the
 * walk. The attack kind decides what a contact means: OnAttack turns a melee contact into damage
 * on the opponent's component, or passes a skill contact to its listeners. Taking a hit runs
 * through talent events, miss, defence and crit, and then interrupts the current action with a
 * reaction. Talent events can start new actions, so the order around them matters.
 */
#include "combat/engine/rooster/CustomBehaviorComponent.h"

#include "combat/engine/BattleContext.h"
#include "combat/engine/BattleDirector.h"
#include "combat/engine/FightSounds.h"
#include "combat/engine/abilities/SkillExecution.h"
#include "combat/engine/actions/Action_CockAttacked.h"
#include "combat/engine/actions/BasicActions.h"
#include "combat/engine/rooster/CustomAIComponent.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/rooster/DamageRule.h"
#include "combat/engine/units/AttackComponent.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "combat/engine/view/ShowBattleInfo.h"
#include "framework/core/AudioManager.h"
#include "framework/util/RandomHelper.h"

namespace gf::Brav::Combat {

namespace {

// Draws only when there is a chance at all.
bool Rolls(float chance) {
    return chance > 0 && chance > RandomHelper::RandomRange(0.0f, 1.0f);
}

}  // namespace

CustomBehaviorComponent& BehaviorOf(const UnitEntity& unit) {
    return dynamic_cast<CustomBehaviorComponent&>(*unit.mBehaviorComponent);
}

void CustomBehaviorComponent::Update(float) {
    const UnitEntity& unit = mOwnerUnit();
    if (!unit.Battle().mIsRunning() || unit.mIsDead) return;
    ViewOf(unit)->SetFightStatus(true);
    // A walk can end by itself. The pointer has to be cleared here, because WaitTime and the AI
    // take a non-null pointer for a walk in progress.
    if (!Entity::IsVaild(mCurMoveExecution)) mCurMoveExecution = nullptr;
    // A behaviour that has run out goes through the same cleanup as an interrupted one, so the
    // view, the attack kind and the AI state are reset either way.
    if (mCurBehaviorExection && !mIsCurBehaviorValid()) StopCurAction();
}

bool CustomBehaviorComponent::IsInBasicAttack() const {
    return dynamic_cast<const MeleeExecution*>(mCurBehaviorExection) != nullptr;
}

void CustomBehaviorComponent::Move(float moveX, float speed, bool autoStop) {
    if (!IsFree()) return;
    // A running walk is only given a new target; it keeps the speed and stop setting it began
    // with.
    if (Entity::IsVaild(mCurMoveExecution)) {
        mCurMoveExecution->UpdateMoveTarget(moveX);
        return;
    }
    Action_CockMove walk;
    walk.mIsPlayMoveAnim = true;
    walk.mTargetX = moveX;
    walk.mMoveSpeed = speed;
    walk.mIsAutoStop = autoStop;
    mCurMoveExecution = &static_cast<ActionExecution_CockMove&>(StartAction(walk, mOwnerUnit()));
}

void CustomBehaviorComponent::StopMove() {
    ExecutionEntity::EndAndClear(mCurMoveExecution);
}

void CustomBehaviorComponent::WaitTime(float seconds) {
    if (IsFree() && !mCurMoveExecution) mCurBehaviorExection = &ExecWaitTime(seconds);
}

ExecutionEntity& CustomBehaviorComponent::ExecWaitTime(float seconds) {
    Action_WaitTime wait;
    wait.mWaitTime = seconds;
    return StartAction(wait, mOwnerUnit());
}

void CustomBehaviorComponent::Attack(AttackType kind) {
    if (!IsFree()) return;
    StopMove();
    if (kind == AttackType::NormalAttack) mCurBehaviorExection = &CreateNormalAttack(true);
    if (kind == AttackType::HeavyAttack) mCurBehaviorExection = &CreateHeavyAttack(true);
    if (kind == AttackType::JumpAttack) mCurBehaviorExection = &CreateJumpAttack(true);
    // Marks the swing as live: without a kind, OnAttack ignores the contact.
    if (IsMelee(kind)) mAttackType = kind;
    mOwnerUnit().mAttackComponent->ResetCoolTime();
}

template <class Action>
ExecutionEntity& CustomBehaviorComponent::CreateAttack(bool isResetAttackCD) {
    Action attack;
    attack.mIsResetAttackCD = isResetAttackCD;
    return StartAction(attack, mOwnerUnit());
}

ExecutionEntity& CustomBehaviorComponent::CreateNormalAttack(bool isResetAttackCD) {
    return CreateAttack<Action_CockNormalAttack>(isResetAttackCD);
}

ExecutionEntity& CustomBehaviorComponent::CreateHeavyAttack(bool isResetAttackCD) {
    return CreateAttack<Action_CockHeavyAttack>(isResetAttackCD);
}

ExecutionEntity& CustomBehaviorComponent::CreateJumpAttack(bool isResetAttackCD) {
    return CreateAttack<Action_CockJumpAttack>(isResetAttackCD);
}

void CustomBehaviorComponent::ReleaseSkill() {
    if (!IsFree() || !mSkill || mSkill->mCooldownTime > 0) return;
    StopMove();
    // The walk has already ended at this point, even if there is no target and no cast follows.
    if (mOwnerUnit().Target()) ExecReleaseSkill(*mSkill);
}

// Checks no cooldown, unlike ReleaseSkill.
void CustomBehaviorComponent::ReleaseAppointSkill(const std::string& skillId) {
    if (!IsFree()) return;
    StopMove();
    if (mOwnerUnit().Target()) ExecReleaseAppointSkill(skillId);
}

void CustomBehaviorComponent::ExecReleaseAppointSkill(const std::string& skillId) {
    auto data = SkillDataObject::Load(skillId);
    if (!data) {
        Log::Error("技能文件不存在：{}", skillId);
        return;
    }
    SkillAbilityEntity& skill = mOwnerUnit().AttachSkillAbility(std::move(data));
    skill.ActivateAbility();
    ExecReleaseSkill(skill);
}

void CustomBehaviorComponent::ExecReleaseSkill(SkillAbilityEntity& skill) {
    UnitEntity& unit = mOwnerUnit();
    UnitEntity& opponent = *unit.Target();
    unit.TriggerEvent(EventTriggerType::PreGiveSkillRelease);
    opponent.TriggerEvent(EventTriggerType::PreReceiveSkillRelease);
    // A talent may have answered with a hit on this rooster, or with a cast of its own.
    if (!IsFree()) return;

    // Created only after the second IsFree check, so a cast that gave way to a talent's answer
    // leaves no execution behind.
    SkillExecution* cast = skill.CreateExecution();
    if (!cast) {
        Log::Error("skill {} has no SkillTemplateConfig", skill.mSkillData->Id);
        return;
    }
    // The target and the point are filled in before BeginExecute, so the skill has them from its
    // start. The point is where the opponent stands now.
    cast->mInputTarget = &opponent;
    cast->mInputPoint = opponent.mPosition();
    cast->BeginExecute();
    mCurBehaviorExection = cast;
    mAttackType = AttackType::SkillAttack;
    const auto& onReleaseSkill = unit.Battle().mDirector->OnReleaseSkill;
    if (unit.IsSelfTeam() && onReleaseSkill) onReleaseSkill();
}

void CustomBehaviorComponent::StopCurAction() {
    UnitEntity& unit = mOwnerUnit();
    ExecutionEntity::EndAndClear(mCurBehaviorExection);
    StopMove();
    // Reads and clears the kind in one step. By the time the events below go out the rooster no
    // longer counts as attacking, and a skill started in answer keeps the kind it sets.
    const bool wasCasting = std::exchange(mAttackType, AttackType::None) == AttackType::SkillAttack;
    AIOf(unit).mCurAIActionType = AIActionType::None;
    if (const auto view = ViewOf(unit)) {
        view->ResetBox();
        view->StopAttackCheck();
        view->SetMoveStatus(false, false);
        view->SetReleaseSkillStatus(false);
    }
    // Last, because a talent may answer by starting something new.
    if (wasCasting) {
        unit.TriggerEvent(EventTriggerType::PostGiveSkillRelease);
        if (UnitEntity* opponent = unit.Target()) opponent->TriggerEvent(EventTriggerType::PostReceiveSkillRelease);
    }
}

void CustomBehaviorComponent::OnAttack(Vec2 point) {
    UnitEntity& unit = mOwnerUnit();
    const AttackType kind = mAttackType;
    if (kind == AttackType::None || !unit.Target()) return;
    if (kind == AttackType::SkillAttack) {
        OnUnitAttackEvent.Raise(point);
        return;
    }
    // Cleared before the hit is dealt, so one swing lands at most once however many contacts
    // follow. A skill keeps its kind and can raise its event for several contacts.
    mAttackType = AttackType::None;
    BehaviorOf(*unit.Target())
        .OnAttacked(kind, DamageRule::MeleeDamage(*unit.mAttributeComponent, kind), unit, point, 0);
}

// Goes from the general pair to the specific one, the attacker's event before the defender's. A
// SkillAttack raises the damage pair and then the skill pair; an AdditionalAttack raises none.
void CustomBehaviorComponent::RaisePreHitEvents(AttackType kind, UnitEntity& attacker) {
    using enum EventTriggerType;
    const auto raise = [&](EventTriggerType onAttacker, EventTriggerType onDefender) {
        attacker.TriggerEvent(onAttacker);
        mOwnerUnit().TriggerEvent(onDefender);
    };
    if (kind != AttackType::AdditionalAttack) raise(PreCauseDamage, PreReceiveDamage);
    if (kind == AttackType::SkillAttack) raise(PreCauseSkillDamage, PreReceiveSkillDamage);
    if (IsMelee(kind)) raise(PreGiveAttack, PreReceiveAttack);
}

void CustomBehaviorComponent::OnAttacked(AttackType kind, int damage, UnitEntity& attackUnit, Vec2 collisionPoint,
                                         float extraRepalLen) {
    UnitEntity& unit = mOwnerUnit();
    if (unit.mIsImmuneDamage() || unit.IsDisposed) return;
    // Comes before any attribute is read, so changes that talents make in answer already count for
    // this hit. The events go out even if the hit then misses.
    RaisePreHitEvents(kind, attackUnit);

    const AttributeComponent& attacker = *attackUnit.mAttributeComponent;
    AttributeComponent& defender = *unit.mAttributeComponent;
    if (Rolls(defender.Fraction(AttributeType::MissPR))) {
        ShowBattleInfo::ShowMiss(unit);
        return;
    }
    // The order affects the result: defence first, then the skill modifiers, then crit on what is
    // left. A hit that defence brings below 1 ends here, with no number shown and no reaction.
    damage = DamageRule::AfterDefense(damage, defender[AttributeType::Defense]);
    if (damage < 1) return;
    if (kind == AttackType::SkillAttack) damage = DamageRule::AfterSkillModifiers(damage, attacker, defender);
    const bool isCrit = Rolls(attacker.Fraction(AttributeType::CritProbability));
    if (isCrit) damage = DamageRule::AfterCrit(damage, attacker);

    Action_CockAttacked reaction;
    reaction.mAttackUnit = &attackUnit;
    reaction.mDamage = damage;
    // Taken before AddHP, so the reaction gets the Hp fraction from before this hit: a rooster at
    // 50 of 100 that takes 20 passes on the fraction for 50, not 30.
    reaction.mHpP = defender.HpFraction();
    reaction.mAttackType = kind;
    reaction.mIsCrit = isCrit;
    reaction.mAttackedPoint = collisionPoint;
    reaction.mExtraRepalLen = extraRepalLen;

    defender.AddHP(-damage);
    ShowBattleInfo::ShowDamage(unit, damage, isCrit);
    ViewOf(unit)->UpdateFallNum(isCrit);
    // Extra damage does not interrupt what the rooster is doing unless it uses up the Hp.
    if (kind == AttackType::AdditionalAttack) {
        AudioManager::PlaySound(FightSounds::kSoftHit);
        ViewOf(unit)->PlayAttackedEffect(collisionPoint, false);
        // Only the reaction declares a death, so the hit that takes the last Hp always gets one.
        if (defender[AttributeType::Hp] > 0) return;
    }
    ExecAttacked(reaction);
}

void CustomBehaviorComponent::ExecAttacked(Action_CockAttacked& reaction) {
    StopCurAction();
    // Whatever a talent has started on the end of an interrupted skill gives way too.
    StopBehavior();
    // A skill begun by a talent during StopCurAction would have set the kind again. Left standing,
    // it would let contacts during the reaction count as skill hits.
    mAttackType = AttackType::None;
    mCurBehaviorExection = &StartAction(reaction, mOwnerUnit());
}

}  // namespace gf::Brav::Combat
