#pragma once

#include "combat/engine/actions/ActionExecutionEntity.h"

namespace gf::Brav::Combat {

// The actions of every fight. Times and lengths that are not in a record come from BattleConfigData.

struct Action_WaitTime : ActionBase {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    float mWaitTime = 0;
};

// Walks to an x, but never into the opponent.
struct Action_CockMove : ActionBase {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    float mTargetX = 0;
    // A factor on the unit's MoveSpeed.
    float mMoveSpeed = 1;
    bool mIsPlayMoveAnim = false;
    // On reaching the opponent: end, rather than stand and go on once there is room.
    bool mIsAutoStop = true;
};

class ActionExecution_CockMove : public ActionExecution<Action_CockMove, ActionMotionExecutionEntity> {
public:
    using ActionExecution::ActionExecution;

    void UpdateMoveTarget(float moveX) { mActionData.mTargetX = moveX; }

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // A walk keeps the speed that it set out with.
    void UpdateMove(float moveX, float /*speed*/) { UpdateMoveTarget(moveX); }

private:
    void Executing() override;
    void FixedUpdate(float dt) override;
    void OnDestroy() override;
    bool IsHeadingForward() const;
};

// Slides level and evenly over the distance to a point, pushing whatever is in the way.
struct Action_CockMoveCurve : ActionBase {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    Vec3 mTargetPosition;
    // One over the slide's duration.
    float mSpeed = 4;
};

// Base of the three melee attacks. They only open a hit window; the damage comes from the contact.
struct MeleeAction : ActionBase {
    void Describe(Fields& fields) override;

    bool mIsResetAttackCD = true;
};

// The quick peck, on the spot.
struct Action_CockNormalAttack : MeleeAction {
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;
};

// The heavy bite: a wind-up, then a dash.
struct Action_CockHeavyAttack : MeleeAction {
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;
};

// The jump scratch, which leaps at once and hits with the feet.
struct Action_CockJumpAttack : MeleeAction {
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;
};

// Always resets the attack cooldown.
struct Action_CockJumpBack : ActionBase {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    float mJumpLen = 2;
    float mJumpSpeed = 7;
};

// Base of the executions that start a slide, which ends with them at the latest.
class SlidingExecution : public ActionExecutionEntity {
protected:
    // The point on the ground line `length` in front of the executor; behind it when negative.
    Vec3 GroundAhead(float length) const;
    void ExecMoveCurve(Vec3 targetPosition, float speed);
    void OnDestroy() override;

private:
    ExecutionEntity* mMoveExecution = nullptr;
};

// What the three attacks share. The cooldown restarts when the window opens and again when the attack is over.
class MeleeExecution : public ActionExecution<MeleeAction, SlidingExecution> {
public:
    using ActionExecution::ActionExecution;

protected:
    virtual Task Attack() = 0;

    // Keeps the window that has just been opened for `openTime`, then recovers and ends. An attack with a `name` logs
    // its phases under it.
    Task FollowThrough(float openTime, float recoverTime, const char* name = nullptr);

private:
    void Executing() final { Attack(); }
    void OnDestroy() final;
    void ResetCooldown();
};

}  // namespace gf::Brav::Combat
