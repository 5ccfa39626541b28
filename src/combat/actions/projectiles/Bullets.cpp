// The projectiles that measure along the ground: blast, pellet, vortex and feather.

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "combat/actions/projectiles/ProjectileExecution.h"
#include "combat/engine/effects/EffectEntity.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/scene/Node.h"

namespace gf::Brav::Combat {

namespace {

// The contact distance of the drifting projectiles; the feather has a landing range of its own.
constexpr float kContactRange = 1;

void LogFollow(bool isFollow) {
    Log::Debug("mActionData.mIsFollow mActionData.mIsFollow mActionData.mIsFollow === {}", isFollow ? "True" : "False");
}

// Does not travel, and can strike twice: once after mDamageDelay and again on detonation. With a
// delay of 0.5 and a detonation at 2, an opponent in range is hit at both times. Either
// mDetonationTime or mSustainTime has to be set for Fly to end it.
class ActionExecution_CockCommonBullet : public Projectile<Action_CockCommonBullet> {
public:
    using ActionExecution::ActionExecution;

private:
    void Executing() override { Launch(mActionData, Facing(mActionData.mScale), mActionData.mDelayTime); }

    void Fly(float dt) override {
        mCurSustainTime += dt;
        // Tested first, so a detonation that falls on the same tick as the end of mSustainTime
        // still goes off, and one that coincides with mDamageDelay hits only once.
        if (HasPassed(mActionData.mDetonationTime)) {
            ShowEffect(mActionData.mTargetPointEffect, mExecutor->mPosition());
            HitIfInRange();
            EndExecute();
        } else if (HasPassed(mActionData.mSustainTime)) {
            EndExecute();
        } else {
            if (HasPassed(mActionData.mDamageDelay)) {
                // Pushes the delay out of reach so that this branch runs once. The chance is used
                // up even if the opponent was out of range.
                mActionData.mDamageDelay = kFar;
                HitIfInRange();
            }
            if (mActionData.mIsFollow) mEffect->SetWorldPosition(mExecutor->mPosition());
        }
    }

    // A time of 0 means that the event never happens, not that it happens at once.
    bool HasPassed(float time) const { return time != 0 && mCurSustainTime >= time; }

    void HitIfInRange() {
        if (GetTargetDest() >= mActionData.mDamageRange) return;
        ExecAttack(*this, mActionData, AttackType::SkillAttack, mActionData.mRepelChange);
    }

    float mCurSustainTime = 0;
};

// Base of the projectiles that move level, and hit what they touch unless they have hit already.
template <class Record, AttackType kAttackType>
class DriftingProjectile : public Projectile<Record> {
public:
    explicit DriftingProjectile(const Record& record) : Projectile<Record>(record), mMoveLen(record.mMaxMoveLen) {}

protected:
    // Setting mAttacked rules out a later contact hit in Drift, but does not limit callers: the
    // vortex calls this again at each interval.
    void Hit() {
        mAttacked = true;
        ExecAttack(*this, this->mActionData, kAttackType, 0);
    }

    // False once the length is used up.
    bool Drift(float dt) {
        // The explicit this-> is needed because the base class depends on the template parameter.
        const float step = this->mActionData.mMoveSpeed * dt;
        // The heading stays 0 and the facing gives the distance its sign, so a projectile that
        // flies left is not rotated.
        this->Advance(0, step * this->mExecutor->Forward());
        if (!mAttacked && this->GetTargetDest() < kContactRange) {
            Hit();
            if (this->mActionData.mAttackedDestroy) this->EndExecute();
        }
        // Counted without sign, so a negative speed uses up the length as well. A length of 10 at
        // speed 5 lasts 2 seconds.
        mMoveLen -= std::abs(step);
        return mMoveLen > 0;
    }

private:
    float mMoveLen;
    bool mAttacked = false;
};

class ActionExecution_CockEmitBullet : public DriftingProjectile<Action_CockEmitBullet, AttackType::SkillAttack> {
public:
    using DriftingProjectile::DriftingProjectile;

private:
    void Executing() override { Launch(mActionData, Facing(mActionData.mScale), 0); }

    void Fly(float dt) override {
        // The pellet is gone once its length is used up, unlike the vortex, which stays and stops
        // moving.
        if (!Drift(dt)) EndExecute();
    }
};

// Hits in two ways: at intervals within mDamageRange, through Tick, and once by contact, through
// Drift, if nothing has been hit before.
class ActionExecution_CockSustainBullet
    : public DriftingProjectile<Action_CockSustainBullet, AttackType::AdditionalAttack> {
public:
    using DriftingProjectile::DriftingProjectile;

private:
    // An offset in depth: Follow puts the front part this far before the rooster and the back part
    // this far behind, so the rooster stands inside the vortex.
    static inline const Vec3 kBehindUnits{0, 0, 0.5f};

    void Executing() override {
        LogFollow(mActionData.mIsFollow);
        Launch(mActionData, Facing(mActionData.mScale), mActionData.mDelayTime);
    }

    // The back part is optional. It is made here and not in Executing because it copies the scale
    // of mEffect, which has to exist by then.
    void OnAppear() override {
        if (!mActionData.mBulletResBack) return;
        mEffectBack =
            CreateObject(*mActionData.mBulletResBack, mActionData.mStartPosition + kBehindUnits, mEffect->LocalScale());
        mEffectBack->SetActive(true);
    }

    void Fly(float dt) override {
        mActionData.mSustainTime -= dt;
        // Checked before anything else, so the tick on which the time runs out neither hits nor
        // pulls.
        if (mActionData.mSustainTime <= 0) {
            EndExecute();
            return;
        }
        Tick(dt);
        // Comes before the drift, which then adds its step to the rooster's position instead of
        // being overwritten by it.
        if (mActionData.mIsFollow) Follow();
        if (GetTargetDest() < mActionData.mAttractRange) Pull(mActionData.mAttractSpeed * dt);
        // Drift is still called at speed 0, so a vortex at rest keeps testing for contact until
        // its time is up.
        if (!Drift(dt)) mActionData.mMoveSpeed = 0;
    }

    // The timer rests at 0, so an opponent that comes into range is hit at once.
    void Tick(float dt) {
        // The tick that brings the timer to 0 does not hit yet. With an interval of 0.5 and ticks
        // of 0.25 two ticks run it down and the third hits, so the hits are 0.75 apart.
        if (mDamageIntervalTimer > 0) {
            mDamageIntervalTimer -= dt;
        } else if (GetTargetDest() < mActionData.mDamageRange) {
            Hit();
            mDamageIntervalTimer = mActionData.mDamageInterval;
        }
    }

    void Follow() {
        mEffect->SetWorldPosition(mExecutor->mPosition() - kBehindUnits);
        if (mEffectBack) mEffectBack->SetWorldPosition(mExecutor->mPosition() + kBehindUnits);
    }

    void Pull(float step) {
        Vec3 position = Target()->mPosition();
        // Moves the opponent along x by one step at most and never past the centre: from 5 towards
        // a vortex at 3 with a step of 0.1 it goes to 4.9. The step is taken without sign to keep
        // the bounds in order.
        position.x = std::clamp(mEffect->WorldPosition().x, position.x - std::abs(step), position.x + std::abs(step));
        Target()->SetPosition(position);
    }

    // This class made the back part, so it removes it; there is none if the vortex ended before it
    // appeared.
    void OnDestroy() override {
        if (mEffectBack) mEffectBack->Destroy();
        ProjectileExecution::OnDestroy();
    }

    Ref<Node> mEffectBack;
    float mDamageIntervalTimer = 0;
};

class ActionExecution_CockFlyBullet : public Projectile<Action_CockFlyBullet> {
public:
    using ActionExecution::ActionExecution;

private:
    static constexpr float kTailDistance = 1;
    static constexpr float kTailHeight = 2;
    static constexpr float kLandingRange = 2;
    static constexpr float kOnCourseAngle = 3;

    const FlyBulletConfig& Flight() const { return mActionData.mFlyBulletConfig; }

    void Executing() override {
        LogFollow(mActionData.mIsFollow);
        const float forward = mExecutor->Forward();
        // Must be worked out before the start is shifted below. From a start at (0, 0) with an
        // offset of 5 and Forward() at 1, the target is (5, 0) and the feather sets out from (-1,
        // 2).
        mTargetPosition = mActionData.mStartPosition + Vec3(Flight().mOffsetX * forward, 0, 0);
        mActionData.mStartPosition += Vec3(-kTailDistance * forward, kTailHeight, 0);
        mSpeedDir = Heading(Flight().mStartDir);
        // The scale is not mirrored by the facing as for the other projectiles here, since Fly
        // shows the direction by rotating the feather.
        Launch(mActionData, Vec3(mActionData.mScale), Flight().mDelayTime);
    }

    void Fly(float dt) override {
        mChangeTime += dt;
        mEffect->SetRotation(mSpeedDir);
        Advance(mSpeedDir, Flight().mStartSpeed * dt);
        // Until mChangeTime has passed the feather keeps its first heading; after that it turns by
        // at most its angular speed per tick.
        if (mNeedChange && mChangeTime >= Flight().mChangeTime) Steer(Flight().mStartAngleSpeed * dt);
        // Only the height decides the landing, so a feather that misses its target's x still comes
        // down at that level.
        if (mEffect->WorldPosition().y < mTargetPosition.y) Land();
    }

    // Turns the shorter way. Once on course, the feather flies straight for good.
    void Steer(float maxTurn) {
        const Vec3 way = mTargetPosition - mEffect->WorldPosition();
        // remainder brings the difference into -180 to 180 degrees: from a heading of 350 to a
        // bearing of 10 it turns -340 into 20.
        const float turn = std::remainder(glm::degrees(std::atan2(way.y, way.x)) - mSpeedDir, 360.0f);
        // With a largest turn of 5 the limit is 8: a difference of 20 turns the feather by 5,
        // while one of 7 is closed in full and ends the steering.
        mNeedChange = std::abs(turn) >= maxTurn + kOnCourseAngle;
        mSpeedDir += mNeedChange ? std::copysign(maxTurn, turn) : turn;
    }

    // The effect marks the spot whether or not the opponent is within range of it.
    void Land() {
        EffectEntity::SpawnIfSet(mActionData.mTargetPointEffect, *mExecutor, mExecutor, mEffect->WorldPosition());
        if (GetTargetDest() < kLandingRange) ExecAttack(*this, mActionData, AttackType::SkillAttack, 0);
        EndExecute();
    }

    Vec3 mTargetPosition{0};
    // In degrees, as atan2 yields radians that Steer converts before comparing.
    float mSpeedDir = 0;
    float mChangeTime = 0;
    bool mNeedChange = true;
};

}  // namespace

void Action_CockCommonBullet::Describe(Fields& fields) {
    BulletAction::Describe(fields);
    GF_FIELDS(fields, mDelayTime, mDamageDelay, mDetonationTime, mSustainTime, mDamageRange, mRepelChange, mIsFollow,
              mTargetPointEffect);
}

ActionExecutionEntity& Action_CockCommonBullet::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockCommonBullet>(*this, execData);
}

void Action_CockEmitBullet::Describe(Fields& fields) {
    BulletAction::Describe(fields);
    GF_FIELDS(fields, mMoveSpeed, mMaxMoveLen, mAttackedDestroy);
}

ActionExecutionEntity& Action_CockEmitBullet::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockEmitBullet>(*this, execData);
}

// Builds on the pellet's fields, because speed, length and mAttackedDestroy steer the vortex
// through the same Drift. With mAttackedDestroy set, a contact hit ends the vortex before its
// time.
void Action_CockSustainBullet::Describe(Fields& fields) {
    Action_CockEmitBullet::Describe(fields);
    GF_FIELDS(fields, mBulletResBack, mDelayTime, mSustainTime, mDamageInterval, mDamageRange, mAttractSpeed,
              mAttractRange, mIsFollow);
}

ActionExecutionEntity& Action_CockSustainBullet::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockSustainBullet>(*this, execData);
}

void Action_CockFlyBullet::Describe(Fields& fields) {
    BulletAction::Describe(fields);
    GF_FIELDS(fields, mFlyBulletConfig, mTargetPointEffect, mIsFollow);
}

ActionExecutionEntity& Action_CockFlyBullet::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockFlyBullet>(*this, execData);
}

}  // namespace gf::Brav::Combat
