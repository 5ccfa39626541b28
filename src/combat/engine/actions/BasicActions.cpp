/*
 * Runs the basic moves of a fight as executions that wait, walk, slide or attack. The melee
 * attacks share one path: Executing calls Attack, which triggers the animation, opens a contact
 * check on the view after the wind-up and leaves it to FollowThrough to close the check, recover
 * and end. Moves that cover ground start a separate slide through ExecMoveCurve and keep a pointer
 * to it. The OnDestroy overrides undo what a run has set up, so an interrupted move leaves no
 * slide, contact check or walk animation behind.
 */
#include "combat/engine/actions/BasicActions.h"

#include <cmath>

#include "combat/engine/BattleConfigData.h"
#include "combat/engine/FightSounds.h"
#include "combat/engine/rooster/CustomAIComponent.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/units/AttackComponent.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/MotionComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/data/Fields.h"
#include "framework/core/AudioManager.h"

namespace gf::Brav::Combat {

namespace {

class ActionExecution_WaitTime : public ActionExecution<Action_WaitTime> {
public:
    using ActionExecution::ActionExecution;

private:
    void Executing() override {
        StartSchedulerOnce([this] { EndExecute(); }, mActionData.mWaitTime);
    }
};

class ActionExecution_CockMoveCurve : public ActionExecution<Action_CockMoveCurve, ActionMotionExecutionEntity> {
public:
    using ActionExecution::ActionExecution;

private:
    void Executing() override {
        // Length and direction are taken once at the start; the steps in FixedUpdate only use up
        // this length.
        const Vec2 way = mActionData.mTargetPosition - mExecutor->mPosition();
        mCurveScale = glm::length(way);
        mIsMoveBackward = way.x < 0;
    }

    void FixedUpdate(float dt) override {
        // A slide is an execution of its own, so it has to notice by itself that the view is gone
        // or the executor has died.
        if (!mGameUnitView() || mExecutor->mIsDead) return EndExecute();
        // This is a share of the whole slide, not a distance. With mSpeed 4 and a dt of 0.025 it
        // is 0.1, so a slide of length 2 moves 0.2 per step and ends after about ten steps.
        const float progress = mActionData.mSpeed * dt;
        mCurTime += progress;
        const Vec2 step(mIsMoveBackward ? -progress * mCurveScale : progress * mCurveScale, 0);
        // The step is added to the current position rather than to the starting point, so a unit
        // that is pushed during the slide carries on from where it is.
        mGameUnitView()->SetRigidbodyPosition(Vec2(mExecutor->mPosition()) + step);
        if (mCurTime >= 1) EndExecute();
    }

    float mCurveScale = 1;
    bool mIsMoveBackward = false;
    float mCurTime = 0;
};

class ActionExecution_CockNormalAttack : public MeleeExecution {
public:
    using MeleeExecution::MeleeExecution;

private:
    Task Attack() override {
        const BattleConfigData& config = mConfigData();
        mGameUnitView()->TriggerNormalAttack();
        co_await WaitAsync(config.mNormalAttackPreparationTime);
        mGameUnitView()->StartHeadAttackCheck(true);
        // The window gets what the wind-up and the recovery leave of the total: with 1 in all, 0.3
        // before and 0.2 after, it stays open for 0.5. FollowThrough is not awaited; it ends the
        // execution itself.
        FollowThrough(config.mNormalAttackTime - config.mNormalAttackPreparationTime - config.mNormalAttackRecoverTime,
                      config.mNormalAttackRecoverTime);
    }
};

class ActionExecution_CockHeavyAttack : public MeleeExecution {
public:
    using MeleeExecution::MeleeExecution;

private:
    Task Attack() override {
        const BattleConfigData& config = mConfigData();
        mGameUnitView()->TriggerHeavyAttack();
        co_await WaitAsync(config.mHeavyAttackPreparationTime);
        mGameUnitView()->StartHeadAttackCheck(false);
        const float dashTime =
            config.mHeavyAttackTime - config.mHeavyAttackRecoverTime - config.mHeavyAttackPreparationTime;
        // Speed is one over the duration, so the dash takes as long as the window is open: a
        // dashTime of 0.5 gives a speed of 2. The configured total must exceed wind-up plus
        // recovery, since dashTime is a divisor.
        ExecMoveCurve(GroundAhead(config.mHeavyAttackMaxLen), 1 / dashTime);
        FollowThrough(dashTime, config.mHeavyAttackRecoverTime, "重咬");
    }
};

class ActionExecution_CockJumpAttack : public MeleeExecution {
public:
    using MeleeExecution::MeleeExecution;

private:
    Task Attack() override {
        const BattleConfigData& config = mConfigData();
        mGameUnitView()->TriggerJumpAttack();
        // The leap starts before the wind-up wait, so its duration includes the wind-up and leaves
        // out only the recovery. With a total of 1 and a recovery of 0.2 it lasts 0.8, a speed of
        // 1.25.
        ExecMoveCurve(GroundAhead(config.mJumpAttackMaxLen),
                      1 / (config.mJumpAttackTime - config.mJumpAttackRecoverTime));
        co_await WaitAsync(config.mJumpAttackPreparationTime);
        AudioManager::PlaySound(FightSounds::kJump);
        mGameUnitView()->StartFootAttackCheck();
        FollowThrough(config.mJumpAttackTime - config.mJumpAttackPreparationTime - config.mJumpAttackRecoverTime,
                      config.mJumpAttackRecoverTime, "跳挠");
    }
};

class ActionExecution_CockJumpBack : public ActionExecution<Action_CockJumpBack, SlidingExecution> {
public:
    using ActionExecution::ActionExecution;

private:
    static constexpr float kCrouchTime = 0.1f;

    void Executing() override { Jump(); }

    Task Jump() {
        // With the defaults, 2 / 7 gives about 0.29 seconds in the air, a slide speed of 3.5.
        mMoveTime = mActionData.mJumpLen / mActionData.mJumpSpeed;
        mGameUnitView()->TriggerJumpBack();
        AudioManager::PlaySound(FightSounds::kJump);
        const Vec3 landing = GroundAhead(-mActionData.mJumpLen);
        co_await WaitAsync(kCrouchTime);
        // A zero length gives a time of 0, and a zero speed gives infinity or NaN. None of these
        // is a normal number, so the slide and its wait are skipped and the action ends after the
        // crouch.
        if (std::isnormal(mMoveTime)) {
            ExecMoveCurve(landing, 1 / mMoveTime);
            co_await WaitAsync(mMoveTime);
        }
        EndExecute();
    }

    void OnDestroy() override {
        SlidingExecution::OnDestroy();
        mExecutor->mAttackComponent->ResetCoolTime();
    }

    float mMoveTime = 0;
};

}  // namespace

Vec3 SlidingExecution::GroundAhead(float length) const {
    const Vec3 position = mExecutor->mPosition();
    // The height comes from the configuration, not from the executor, so the point lies on the
    // ground line even if the unit is off it.
    return {position.x + mExecutor->Forward() * length, mConfigData().mDefautUnitY, position.z};
}

void SlidingExecution::ExecMoveCurve(Vec3 targetPosition, float speed) {
    Action_CockMoveCurve slide;
    slide.mTargetPosition = targetPosition;
    slide.mSpeed = speed;
    // One slide is tracked at a time. A second call would replace the pointer, and OnDestroy would
    // then end only the later slide.
    mMoveExecution = &StartAction(slide, *mExecutor);
}

void SlidingExecution::OnDestroy() {
    ActionExecutionEntity::OnDestroy();
    EndAndClear(mMoveExecution);
}

// Call this right after opening the contact check, because openTime counts from here. The check is
// closed before the recovery wait, so a contact during the recovery does not count as a hit.
Task MeleeExecution::FollowThrough(float openTime, float recoverTime, const char* name) {
    if (name) Log::Debug("{}：前摇结束", name);
    ResetCooldown();
    co_await WaitAsync(openTime);
    if (name) Log::Debug("{}：后摇开始", name);
    mGameUnitView()->StopAttackCheck();
    co_await WaitAsync(recoverTime);
    if (name) Log::Debug("{}：后摇结束", name);
    EndExecute();
}

void MeleeExecution::OnDestroy() {
    SlidingExecution::OnDestroy();
    // An attack cut short in its window never reaches the StopAttackCheck in FollowThrough, so the
    // check is closed here too. The view may already be gone by then.
    if (mGameUnitView()) mGameUnitView()->StopAttackCheck();
    ResetCooldown();
}

void MeleeExecution::ResetCooldown() {
    if (mActionData.mIsResetAttackCD) mExecutor->mAttackComponent->ResetCoolTime();
}

bool ActionExecution_CockMove::IsHeadingForward() const {
    // The product is positive when the target lies on the side the unit faces. At x 5 with
    // Forward() at -1, a target at 3 gives -2 * -1 = 2, which is forward. Standing exactly on the
    // target gives 0 and counts as not forward.
    return (mActionData.mTargetX - mExecutor->mPosition().x) * mExecutor->Forward() > 0;
}

void ActionExecution_CockMove::Executing() {
    if (!mActionData.mIsPlayMoveAnim) return;
    // Whether the walk is shown as backward is settled once here; a later UpdateMoveTarget does
    // not change the animation.
    mGameUnitView()->SetMoveStatus(true, !IsHeadingForward());
    mGameUnitView()->SetMoveSpeed(mActionData.mMoveSpeed);
}

void ActionExecution_CockMove::FixedUpdate(float dt) {
    constexpr float kStopGap = 0.1f;
    // Only a walk towards the faced side is held up, so a unit close to its opponent can still
    // back away. Without mIsAutoStop the execution stays alive and tries again on the next tick.
    if (IsHeadingForward() && AIOf(*mExecutor).mTargetDistX() <= kStopGap) {
        if (mActionData.mIsAutoStop) EndExecute();
        return;
    }
    // The attribute is read on every tick, so a change of MoveSpeed affects a walk already under
    // way.
    const float step = mExecutor->mAttributeComponent->Fraction(AttributeType::MoveSpeed) * mActionData.mMoveSpeed * dt;
    Vec3 position = mExecutor->mPosition();
    // Arrival is judged from the gap before the move: with 0.03 left and a step of 0.05, this tick
    // is the last.
    const bool arrives = std::abs(mActionData.mTargetX - position.x) <= step;
    position.x = MoveTowards(position.x, mActionData.mTargetX, step);
    mExecutor->mMotionComponent->MovePosition(position);
    if (arrives) EndExecute();
}

void ActionExecution_CockMove::OnDestroy() {
    ActionMotionExecutionEntity::OnDestroy();
    if (const auto view = mGameUnitView()) {
        view->SetMoveStatus(false, false);
        view->SetMoveSpeed(1);
    }
}

void Action_WaitTime::Describe(Fields& fields) {
    ActionBase::Describe(fields);
    GF_FIELDS(fields, mWaitTime);
}

void Action_CockMove::Describe(Fields& fields) {
    ActionBase::Describe(fields);
    GF_FIELDS(fields, mTargetX, mMoveSpeed, mIsPlayMoveAnim, mIsAutoStop);
}

void Action_CockMoveCurve::Describe(Fields& fields) {
    ActionBase::Describe(fields);
    GF_FIELDS(fields, mTargetPosition, mSpeed);
}

void MeleeAction::Describe(Fields& fields) {
    ActionBase::Describe(fields);
    GF_FIELDS(fields, mIsResetAttackCD);
}

void Action_CockJumpBack::Describe(Fields& fields) {
    ActionBase::Describe(fields);
    GF_FIELDS(fields, mJumpLen, mJumpSpeed);
}

ActionExecutionEntity& Action_WaitTime::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_WaitTime>(*this, execData);
}

ActionExecutionEntity& Action_CockMove::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockMove>(*this, execData);
}

ActionExecutionEntity& Action_CockMoveCurve::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockMoveCurve>(*this, execData);
}

// The three attacks add no fields to MeleeAction, so their executions all work from that base and
// take their timing from the configuration.
ActionExecutionEntity& Action_CockNormalAttack::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockNormalAttack>(*this, execData);
}

ActionExecutionEntity& Action_CockHeavyAttack::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockHeavyAttack>(*this, execData);
}

ActionExecutionEntity& Action_CockJumpAttack::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockJumpAttack>(*this, execData);
}

ActionExecutionEntity& Action_CockJumpBack::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockJumpBack>(*this, execData);
}

}  // namespace gf::Brav::Combat
