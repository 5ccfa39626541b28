// The projectiles that fly along a straight line at any angle.

#include <cmath>
#include <glm/trigonometric.hpp>

#include "combat/actions/projectiles/ProjectileExecution.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/scene/Node.h"

namespace gf::Brav::Combat {

namespace {

// Keeps the flight clock that both line bullets share. Fly must call FlyOn first and stop when it
// returns false, because EndExecute has already been called by then.
class LineExecution : public ProjectileExecution {
protected:
    // Takes one step. False when the flight time has run out instead, which ends the bullet.
    bool FlyOn(const LineBulletConfig& flight, float dt) {
        // The clock starts after the start delay, since Fly is not called before that. The tick
        // that reaches the limit does not move the bullet: with mDurationTime 4 and ticks of 0.5,
        // the eighth tick ends it after seven steps.
        mDurationTime += dt;
        if (flight.mDurationTime != 0 && mDurationTime >= flight.mDurationTime) {
            EndExecute();
            return false;
        }
        Advance(Heading(flight.mStartDir), flight.mStartSpeed * dt);
        return true;
    }

private:
    float mDurationTime = 0;
};

class ActionExecution_CockLineBullet : public ActionExecution<Action_CockLineBullet, LineExecution> {
public:
    using ActionExecution::ActionExecution;

private:
    const LineBulletConfig& Flight() const { return mActionData.mLineBulletConfig; }

    // The scale is not mirrored here, because OnAppear turns the whole object to its heading.
    // Mirroring it as well would flip the picture twice for a caster facing left.
    void Executing() override { Launch(mActionData, Vec3(mActionData.mScale), Flight().mDelayTime); }
    void OnAppear() override { mEffect->SetRotation(Heading(Flight().mStartDir)); }

    void Fly(float dt) override {
        // The distance is measured after the step. An absent or immune opponent gives kFar, so the
        // bullet flies on until its time is up.
        if (!FlyOn(Flight(), dt) || GetTargetDistance() >= mActionData.mDamageRange) return;
        ShowEffect(mActionData.mTargetPointEffect, mEffect->WorldPosition());
        ExecAttack(*this, mActionData, AttackType::SkillAttack, 0);
        EndExecute();
    }
};

class ActionExecution_CockLineBulletBoom : public ActionExecution<Action_CockLineBulletBoom, LineExecution> {
public:
    using ActionExecution::ActionExecution;

private:
    const LineBulletConfig& Flight() const { return mActionData.mLineBulletBoomConfig; }

    // This bullet is mirrored instead of rotated, so its picture stays level whatever mStartDir
    // is.
    void Executing() override { Launch(mActionData, Facing(Flight().mScale), Flight().mDelayTime); }

    void Fly(float dt) override {
        // When the flight time runs out the bullet ends here without a second stage.
        if (!FlyOn(Flight(), dt)) return;
        // Counts only the horizontal part of the step. At 60 degrees, speed 10 and dt 0.1 the
        // bullet flies 1 but adds 0.5. Heading is not needed, since mirroring only changes the
        // sign that abs drops.
        mAlreadtMoveLen += std::abs(std::cos(glm::radians(Flight().mStartDir)) * Flight().mStartSpeed * dt);
        if (Flight().mIsTarget && mAlreadtMoveLen >= Flight().mMoveLen) {
            Burst();
        } else if (GetTargetDistance() < mActionData.mDamageRange) {
            ShowEffect(mActionData.mTargetPointEffect, mEffect->WorldPosition());
            // With mIsTarget the bullet flies on through the opponent and can be in range for
            // several ticks, so the flag keeps it to one hit.
            if (!std::exchange(mAlreadyAttack, true)) ExecAttack(*this, mActionData, AttackType::SkillAttack, 0);
            if (!Flight().mIsTarget) Burst();
        }
    }

    // The second stage must be created first, because SecondStage reads the position of mEffect,
    // which is destroyed with this execution.
    void Burst() {
        CreateBullet();
        EndExecute();
    }

    void CreateBullet() {
        if (mActionData.mIsCommonBullet) {
            const CommonBulletConfig& stage = mActionData.mCommonBulletConfig;
            auto blast = SecondStage<Action_CockCommonBullet>(stage);
            blast.mDetonationTime = stage.mDetonationTime;
            blast.mDamageDelay = stage.mDamageDelay;
            blast.mAudioClip = stage.mAudioClip;
            blast.mAudioDelayTime = stage.mAudioDelayTime;
            StartAction(blast, *mExecutor);
        } else {
            const SustainBulletConfig& stage = mActionData.mSustainBulletConfig;
            auto vortex = SecondStage<Action_CockSustainBullet>(stage);
            // The default speed of 10 would make the vortex drift away from the place of the
            // burst.
            vortex.mMoveSpeed = 0;
            vortex.mDamageInterval = stage.mDamageInterval;
            vortex.mAttractSpeed = stage.mAttractSpeed;
            vortex.mAttractRange = stage.mAttractRange;
            StartAction(vortex, *mExecutor);
        }
    }

    // Fills what both stages have in common. It is a template because mSustainTime is declared in
    // each stage's config and not in their shared base.
    template <class Action, class Stage>
    Action SecondStage(const Stage& stage) const {
        Action action;
        action.mBulletRes = mActionData.mBulletRes2;
        // The rate applies to the first stage's raw damage: 80 at a rate of 0.5 gives 40.
        action.mDamage = Truncate(stage.mDamageRate * static_cast<float>(mActionData.RawDamage(*mExecutor)));
        action.mStartPosition = mEffect->WorldPosition() + stage.DrawOffset(mExecutor->Forward());
        action.mScale = stage.mScale;
        action.mDelayTime = stage.mDelayTime;
        action.mSustainTime = stage.mSustainTime;
        action.mDamageRange = stage.mDamageRange;
        return action;
    }

    bool mAlreadyAttack = false;
    // Along the ground.
    float mAlreadtMoveLen = 0;
};

}  // namespace

// Both line bullets call this from their own Describe, so fields they share are listed only here.
void LineBulletAction::Describe(Fields& fields) {
    BulletAction::Describe(fields);
    GF_FIELDS(fields, mDamageRange, mTargetPointEffect);
}

void Action_CockLineBullet::Describe(Fields& fields) {
    LineBulletAction::Describe(fields);
    GF_FIELDS(fields, mLineBulletConfig);
}

ActionExecutionEntity& Action_CockLineBullet::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockLineBullet>(*this, execData);
}

void Action_CockLineBulletBoom::Describe(Fields& fields) {
    LineBulletAction::Describe(fields);
    GF_FIELDS(fields, mLineBulletBoomConfig, mBulletRes2, mIsCommonBullet, mCommonBulletConfig, mSustainBulletConfig);
}

ActionExecutionEntity& Action_CockLineBulletBoom::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockLineBulletBoom>(*this, execData);
}

}  // namespace gf::Brav::Combat
