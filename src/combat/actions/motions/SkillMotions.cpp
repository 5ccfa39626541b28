/*
 * Carries out the skill movements whose settings are held by the Action_ records. CreateExecution
 * makes the execution that belongs to a record; Executing prepares it, and FixedUpdate then calls
 * Step until the motion ends itself or its executor dies. The shared base SkillMotion supplies the
 * clock, the poses, the horizontal move and the clean-up in OnDestroy. Longer motions are small
 * state machines that handle one state per tick. Movement goes through the rigidbody position,
 * while the leap's height and tilt are applied to the model alone.
 */
#include "combat/actions/motions/SkillMotions.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "combat/actions/projectiles/Projectiles.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/BattleDirector.h"
#include "combat/engine/effects/EffectEntity.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/units/UnitEntity.h"
#include "framework/core/AudioManager.h"

namespace gf::Brav::Combat {

namespace {

// Ends with its executor's life, and leaves no pose behind however it ends.
class SkillMotion : public ActionMotionExecutionEntity {
protected:
    // One tick of the motion, called only while the executor is valid and alive. The motion has to
    // call EndExecute or Arrive itself when it is done.
    virtual void Step(float dt) = 0;

    void Executing() override { LogPosition("starts"); }

    // Clears the walk, its pace and the dash pose, whether or not this motion set them. The view
    // is checked here because the motion may be ending together with its rooster.
    void OnDestroy() override {
        if (const auto view = mGameUnitView()) {
            view->SetMoveStatus(false, false);
            view->SetMoveSpeed(1);
            view->SetReleaseSpecialSkillStatus(false);
        }
        ActionMotionExecutionEntity::OnDestroy();
    }

    void LogPosition(std::string_view moment) const {
        Log::Debug("skill motion {} at ({}, {})", moment, mExecutor->mPosition().x, mExecutor->mPosition().y);
    }

    void Arrive() {
        LogPosition("ends");
        EndExecute();
    }

    // Starts from the executor's present position and not from a remembered one, so whatever a
    // wall or a push did since the last tick is kept.
    void MoveBy(float dx) { mGameUnitView()->SetRigidbodyPosition(Vec2(mExecutor->mPosition()) + Vec2(dx, 0)); }

    void PlayReleasePose() {
        mGameUnitView()->SetReleaseSkillStatus(false);
        mGameUnitView()->TriggerRelease();
    }

    // The status set here stays on until OnDestroy clears it, so a dash needs no clean-up of its
    // own when it is cut short.
    void PlayDashPose() {
        mGameUnitView()->SetReleaseSpecialSkillStatus(true);
        mGameUnitView()->TriggerReleaseSpecial();
    }

    static void Play(const Sound& sound) {
        if (sound) AudioManager::PlaySound(sound);
    }

    // Seconds, but the direction differs: the straight run counts down from its duration, while
    // the phased motions count up in some states and down in others.
    float mCurTime = 0;

private:
    // Final, so that no motion can skip the check of the executor; motions put their work in Step.
    void FixedUpdate(float dt) final {
        if (IsVaild(mExecutor) && !mExecutor->mIsDead) {
            Step(dt);
        } else {
            // Not Arrive, which logs the executor's position and so needs an executor that still
            // exists.
            EndExecute();
        }
    }
};

class ActionExecution_CockMoveLine : public ActionExecution<Action_CockMoveLine, SkillMotion> {
public:
    using ActionExecution::ActionExecution;

private:
    // The running speed at which the walk clip plays at its own pace.
    static constexpr float kWalkSpeed = 4;

    void Executing() override {
        // There is nothing to run for a length of 0, and a speed of 0 would divide by zero below.
        if (mActionData.mMoveLen == 0 || mActionData.mMoveSpeed == 0) {
            EndExecute();
            return;
        }
        SkillMotion::Executing();
        // The run is measured in time: a length of -6 at speed 4 takes 1.5 seconds, and the sign
        // only matters for the direction in Step.
        mCurTime = std::abs(mActionData.mMoveLen / mActionData.mMoveSpeed);
        if (!mActionData.mIsPlayMoveAnim) return;
        // The second argument is true when the run goes against the facing: a length of -4 with
        // Forward() at 1 gives -4, which is a walk backwards.
        mGameUnitView()->SetMoveStatus(true, mActionData.mMoveLen * mExecutor->Forward() < 0);
        // A run at speed 8 plays the walk clip at twice its pace.
        mGameUnitView()->SetMoveSpeed(mActionData.mMoveSpeed / kWalkSpeed);
    }

    void Step(float dt) override {
        mCurTime -= dt;
        MoveBy(mActionData.mMoveSpeed * (mActionData.mMoveLen < 0 ? -dt : dt));
        // Time ends the run and not the distance covered, so a rooster held up by a wall still
        // stops on schedule.
        if (mCurTime <= 0) Arrive();
    }
};

class ActionExecution_CockMoveAttract : public ActionExecution<Action_CockMoveAttract, SkillMotion> {
public:
    using ActionExecution::ActionExecution;

private:
    void Step(float dt) override {
        mCurTime += dt;
        // Made positive because std::clamp needs its lower bound not to exceed the upper one.
        const float step = std::abs(mActionData.mSpeed * dt);
        // The last step is cut to the distance left: with 0.05 to go and a step of 0.08 the
        // rooster moves 0.05, then rests on the point until the time is up.
        MoveBy(std::clamp(mActionData.mTargetPosition.x - mExecutor->mPosition().x, -step, step));
        if (mCurTime >= mActionData.mSustainTime) EndExecute();
    }
};

class ActionExecution_CockJumpIn : public ActionExecution<Action_CockJumpIn, SkillMotion> {
public:
    using ActionExecution::ActionExecution;

private:
    static constexpr float kMoveSpeed = 10;

    // The mark is read once, so the destination stays fixed for the whole jump.
    void Executing() override { mTargetPos = Battle().mDirector->mEnemyStartPosition->WorldPosition(); }

    void Step(float dt) override {
        const Vec3 position = mExecutor->mPosition();
        const Vec3 way = mTargetPos - position;
        // Tested before the move, so the last step lands exactly on the mark. It also keeps
        // normalize from a zero vector when the rooster already stands there.
        const bool arrives = glm::length(way) < kMoveSpeed * dt;
        mGameUnitView()->SetRigidbodyPosition(arrives ? mTargetPos : position + glm::normalize(way) * kMoveSpeed * dt);
        if (arrives) EndExecute();
    }

    Vec3 mTargetPos{0};
};

class ActionExecution_CockMoveSJQY : public ActionExecution<Action_CockMoveSJQY, SkillMotion> {
public:
    using ActionExecution::ActionExecution;

private:
    // Start and Over last one tick each; WindUp and Dash run on the clock.
    enum class State { Start, WindUp, Dash, Over };

    static constexpr float kWindUpTime = 1;
    static constexpr float kMaxDashTime = 2;
    static constexpr float kFirstStrikeTime = 0.1f;
    static constexpr float kStrikeRange = 3;
    static constexpr float kStrikeScale = 2;
    static constexpr float kLastStrikeScale = 4;

    void Step(float dt) override {
        switch (mCurState) {
            case State::Start:
                PlayReleasePose();
                mCurState = State::WindUp;
                break;
            case State::WindUp: WindUp(dt); break;
            case State::Dash: Dash(dt); break;
            // The motion ends a tick after the dash, so the trigger that closes the pose is sent
            // before OnDestroy clears its status.
            case State::Over: EndExecute(); break;
        }
    }

    void WindUp(float dt) {
        mCurTime += dt;
        if (mCurTime <= kWindUpTime) return;
        PlayDashPose();
        mCurTime = kMaxDashTime;
        // Starts the strike timer 0.1 seconds short of full. With the default interval of 0.3 it
        // begins at 0.2, so the strikes fall at about 0.1, 0.4 and 0.7 seconds into the dash.
        mCurAttackTime = mActionData.mAttackCd - kFirstStrikeTime;
        mCurState = State::Dash;
    }

    void Dash(float dt) {
        mCurTime -= dt;
        MoveBy(mActionData.mMoveSpeed * dt * mExecutor->Forward());
        mCurAttackTime += dt;
        const bool strikes = mCurAttackTime >= mActionData.mAttackCd;
        // The count goes up only when a strike is due, because && skips the increment otherwise.
        // With mAttackNum at 0 the count never matches, and the time limit ends the dash.
        const bool isLast = strikes && ++mCurAttackNum == mActionData.mAttackNum;
        if (isLast || mCurTime <= 0) {
            mGameUnitView()->TriggerReleaseSpecialOver();
            mCurState = State::Over;
        }
        // Comes after the change of state, so a strike that falls due on the final tick is still
        // carried out.
        if (strikes) Strike(isLast);
    }

    void Strike(bool isLast) {
        mCurAttackTime = 0;
        const Vec3 position = mExecutor->mPosition();
        EffectConfig& effect = mActionData.mTargetPointEffect;
        effect.Scale = isLast ? kLastStrikeScale : kStrikeScale;
        if (EffectEntity::SpawnIfSet(effect, *mExecutor, mExecutor, position + Vec3(mExecutor->Forward(), 0, 0))) {
            Play(mActionData.mAudioClip);
        }
        // The effect and its sound have been played by now, so a miss is shown too. An opponent at
        // exactly 3 units is missed.
        if (GetTargetDest(position.x) >= kStrikeRange) return;
        BehaviorOf(*Target()).OnAttacked(AttackType::SkillAttack, mActionData.mDamage, *mExecutor,
                                         Target()->mPosition(), 0);
    }

    State mCurState = State::Start;
    int mCurAttackNum = 0;
    float mCurAttackTime = 0;
};

class ActionExecution_CockMoveSYZF : public ActionExecution<Action_CockMoveSYZF, SkillMotion> {
public:
    using ActionExecution::ActionExecution;

private:
    static constexpr float kHoldTime = 1.5f;

    void Step(float dt) override {
        // exchange returns the old value while it sets the flag, so the feathers are loosed on the
        // first tick only; later ticks just hold the rooster in place.
        if (!std::exchange(mHasFired, true)) {
            PlayReleasePose();
            for (const FlyBulletConfig& flight : mActionData.mBullets) Fire(flight);
            return;
        }
        mCurTime += dt;
        if (mCurTime > kHoldTime) EndExecute();
    }

    // Turns one entry of the fan into a feather action of its own. Fields not set here, such as
    // mScale and mIsFollow, keep the defaults of Action_CockFlyBullet.
    void Fire(const FlyBulletConfig& flight) {
        Action_CockFlyBullet feather;
        feather.mDamage = mActionData.mDamage;
        feather.mStartPosition = mExecutor->mPosition() + Vec3(flight.mStartPosX, flight.mStartPosY, 0);
        feather.mBulletRes = mActionData.mBulletRes;
        feather.mTargetPointEffect = mActionData.mTargetPointEffect;
        feather.mFlyBulletConfig = flight;
        StartAction(feather, *mExecutor);
    }

    bool mHasFired = false;
};

class ActionExecution_CockMoveYKTJ : public ActionExecution<Action_CockMoveYKTJ, SkillMotion> {
public:
    using ActionExecution::ActionExecution;

private:
    enum class State { Start, Leap, Hang, Dive };

    // In double, like the hang time, so the float clock is widened for the comparison; a float
    // constant could move the change of state by a tick.
    static constexpr double kLeapTime = 0.15;
    // The dive counts the same clock back down, so it lasts as long.
    static constexpr double kHangTime = 0.45;
    static constexpr float kLeapSpeed = 32;
    static constexpr float kDiveSpeed = 16;

    void Step(float dt) override {
        switch (mCurState) {
            case State::Start:
                PlayReleasePose();
                mCurState = State::Leap;
                break;
            case State::Leap: Leap(dt); break;
            case State::Hang: Hang(dt); break;
            case State::Dive: Dive(dt); break;
        }
    }

    void Leap(float dt) {
        mCurTime += dt;
        // The height follows from the clock, so the model is at about 4.8 units when the leap ends
        // after 0.15 seconds.
        Lift(mCurTime * kLeapSpeed);
        if (static_cast<double>(mCurTime) <= kLeapTime) return;
        // The hang is timed from zero. Hang itself must not reset the clock, as the dive starts
        // from the value it leaves.
        mCurTime = 0;
        mCurState = State::Hang;
    }

    void Hang(float dt) {
        mCurTime += dt;
        if (static_cast<double>(mCurTime) <= kHangTime) return;
        // The sign follows the facing, so that the model tilts forward either way: an angle of 30
        // becomes -30 with Forward() at 1 and 30 with -1.
        mGameUnitView()->mModelRoot->SetRotation(-mActionData.mOffsetAngle * mExecutor->Forward());
        PlayDashPose();
        mCurState = State::Dive;
    }

    void Dive(float dt) {
        // The clock enters at just over 0.45, which puts the model at about 7.2 units, and falls
        // to 0 as the rooster runs forward. The small height left on the last tick is removed by
        // OnDestroy.
        Lift(mCurTime * kDiveSpeed);
        mCurTime -= dt;
        MoveBy(mActionData.mMoveSpeed * dt * mExecutor->Forward());
        if (mCurTime > 0) return;
        EffectEntity::SpawnIfSet(mActionData.mTargetPointEffect, *mExecutor, mExecutor, mExecutor->mPosition());
        Play(mActionData.mBoomAudioClip);
        Arrive();
    }

    void Lift(float height) { mGameUnitView()->mModelRoot->SetLocalPosition(Vec3(0, height, 0)); }

    // Puts the model back upright on the ground, since the rooster may die in mid-air and Dive
    // would then never finish.
    void OnDestroy() override {
        if (const auto view = mGameUnitView(); view && view->mModelRoot) {
            Lift(0);
            view->mModelRoot->SetRotation(0);
        }
        SkillMotion::OnDestroy();
    }

    State mCurState = State::Start;
};

}  // namespace

void Action_CockMoveLine::Describe(Fields& fields) {
    ActionBase::Describe(fields);
    GF_FIELDS(fields, mMoveLen, mMoveSpeed, mIsPlayMoveAnim);
}

ActionExecutionEntity& Action_CockMoveLine::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockMoveLine>(*this, execData);
}

void Action_CockMoveAttract::Describe(Fields& fields) {
    ActionBase::Describe(fields);
    GF_FIELDS(fields, mTargetPosition, mSpeed, mSustainTime);
}

ActionExecutionEntity& Action_CockMoveAttract::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockMoveAttract>(*this, execData);
}

// This action has no fields of its own to describe; its destination comes from the battle.
ActionExecutionEntity& Action_CockJumpIn::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockJumpIn>(*this, execData);
}

// The wind-up, the longest dash, the strike range and the effect scales are constants of the
// execution, so the data of a skill cannot change them.
void Action_CockMoveSJQY::Describe(Fields& fields) {
    ActionBase::Describe(fields);
    GF_FIELDS(fields, mAttackNum, mDamage, mMoveSpeed, mAttackCd, mTargetPointEffect, mAudioClip);
}

ActionExecutionEntity& Action_CockMoveSJQY::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockMoveSJQY>(*this, execData);
}

void Action_CockMoveSYZF::Describe(Fields& fields) {
    ActionBase::Describe(fields);
    GF_FIELDS(fields, mDamage, mBulletRes, mBullets, mTargetPointEffect);
}

ActionExecutionEntity& Action_CockMoveSYZF::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockMoveSYZF>(*this, execData);
}

// The dive time is fixed, so mMoveSpeed alone decides how far the dive carries: about 1.8 units at
// the default 4.
void Action_CockMoveYKTJ::Describe(Fields& fields) {
    ActionBase::Describe(fields);
    GF_FIELDS(fields, mMoveSpeed, mOffsetAngle, mTargetPointEffect, mBoomAudioClip);
}

ActionExecutionEntity& Action_CockMoveYKTJ::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockMoveYKTJ>(*this, execData);
}

}  // namespace gf::Brav::Combat
