#pragma once

#include "combat/engine/CombatTypes.h"
#include "combat/engine/units/BehaviorComponent.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace gf::Brav::Combat {

class ActionExecution_CockMove;
class SkillAbilityEntity;
struct Action_CockAttacked;

// The one door through which commands and hits reach a rooster. It does one thing at a time, or walks; a command
// that comes while it is busy or locked is dropped.
class CustomBehaviorComponent : public BehaviorComponent {
public:
    void Update(float dt) override;

    // A finished behaviour still counts as running until the next tick.
    bool IsFree() const { return !IsBehaviorLocked() && !mCurBehaviorExection; }
    // The current behaviour is a peck, bite or jump scratch, whether or not it has hit yet.
    bool IsInBasicAttack() const;

    // Starts a walk, or gives the running one a new target.
    void Move(float moveX, float speed, bool autoStop);
    void StopMove();
    // Refused while walking.
    void WaitTime(float seconds);
    void Attack(AttackType kind);
    // Needs an opponent, and the skill to be off cooldown.
    void ReleaseSkill();
    // Casts any skill record, whatever the cooldown.
    void ReleaseAppointSkill(const std::string& skillId);
    // Ends whatever the rooster is doing and resets its pose.
    void StopCurAction();

    // Begin an attack without making it the current behaviour: for skills that strike with the body.
    ExecutionEntity& CreateNormalAttack(bool isResetAttackCD);
    ExecutionEntity& CreateHeavyAttack(bool isResetAttackCD);
    ExecutionEntity& CreateJumpAttack(bool isResetAttackCD);

    // One of this rooster's hit boxes has touched a body. A melee attack hurts the opponent once at most.
    void OnAttack(Vec2 point);
    // The damage rule: this rooster is hit for a raw `damage`.
    void OnAttacked(AttackType kind, int damage, UnitEntity& attackUnit, Vec2 collisionPoint, float extraRepalLen);

    // The species' two melee attacks, used in turn.
    std::vector<AttackType> mNormalAttackList;
    SkillAbilityEntity* mSkill = nullptr;
    ActionExecution_CockMove* mCurMoveExecution = nullptr;
    // Every contact of a hit box while a skill is being cast.
    Signal<Vec2> OnUnitAttackEvent;
    // The kind of hit that the rooster is delivering.
    AttackType mAttackType = AttackType::None;

private:
    template <class Action>
    ExecutionEntity& CreateAttack(bool isResetAttackCD);
    ExecutionEntity& ExecWaitTime(float seconds);
    void ExecReleaseSkill(SkillAbilityEntity& skill);
    void ExecReleaseAppointSkill(const std::string& skillId);
    void RaisePreHitEvents(AttackType kind, UnitEntity& attacker);
    void ExecAttacked(Action_CockAttacked& reaction);
};

// Throws for a unit that is no rooster.
CustomBehaviorComponent& BehaviorOf(const UnitEntity& unit);

}  // namespace gf::Brav::Combat
