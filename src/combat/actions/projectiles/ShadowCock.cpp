/*
 * Runs a shadow double through its states: it grows, attacks once, shrinks and ends. Executing
 * prepares size and sound before Launch, OnAppear fetches the Animator once the delay is over, and
 * Fly then runs the step of the current state on each tick. Growing and shrinking share mCurScale,
 * a factor on mBaseScale, which also holds the mirroring.
 */
#include "combat/actions/projectiles/ProjectileExecution.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace gf::Brav::Combat {

namespace {

// Of the full size, per second.
constexpr float kChangeScale = 10;
constexpr float kAppearEffectScale = 1.5f;
const Vec3 kAppearEffectPosition{0, 0, -0.1f};

// Low leaves the switch, so it shares the final return with any value outside the enum.
const char* AttackClip(EffectActionType action) {
    switch (action) {
        case EffectActionType::Normal: return "jump attack";
        case EffectActionType::Heavy: return "heavy attack";
        case EffectActionType::Low: break;
    }
    return "normal attack";
}

class ActionExecution_CockShadowCock : public Projectile<Action_CockShadowCock> {
public:
    using ActionExecution::ActionExecution;

private:
    enum class State { Appear, Ready, Attack, Vanish };

    const ShadowCockConfig& Shadow() const { return mActionData.mShadowCockConfig; }

    void Executing() override {
        // The base class plays the sound named in the action record, so the double's own must be
        // there before it appears.
        mActionData.mAudioClip = Shadow().mAudioClip;
        mActionData.mAudioDelayTime = Shadow().mAudioDelayTime;
        mBaseScale = Facing(Shadow().mScale);
        // Flips the side that Facing chose: a scale of 0.6 with a forward of 1 gives an x of -0.6.
        if (Shadow().EffectDirection == EffectDirectionType::Froward) mBaseScale.x = -mBaseScale.x;
        Launch(mActionData, mBaseScale * mCurScale, Shadow().mDelayTime);
    }

    void OnAppear() override {
        ske = mEffect->GetComponentInChildren<Animator>();
        if (!ske) {
            Log::Error("the shadow double '{}' has no Animator", mEffect->Name());
            // Ready and Attack use ske without a check, so a double without an Animator goes
            // straight to shrinking, which does not need it.
            mCurState = State::Vanish;
            return;
        }
        ske->Play("idle", Repeat::Loop);
        if (!mActionData.mAppearEffect) return;
        const Ref<Node> puff = Instantiate(mActionData.mAppearEffect, mEffect);
        puff->SetLocalScale(kAppearEffectScale);
        puff->SetLocalPosition(kAppearEffectPosition);
    }

    void Fly(float dt) override {
        switch (mCurState) {
            case State::Appear: Grow(dt); break;
            case State::Ready:
                ske->Play(AttackClip(Shadow().EffectAction), Repeat::Loop);
                mCurState = State::Attack;
                break;
            case State::Attack: Attack(dt); break;
            case State::Vanish: Shrink(dt); break;
        }
    }

    void Grow(float dt) {
        // With an appear effect the double stays at a tenth of its size while mCurScale serves as
        // a timer, then jumps to full size. From 0.1 at 10 per second that takes about 0.09
        // seconds.
        if (!mActionData.mAppearEffect) mEffect->SetLocalScale(mBaseScale * mCurScale);
        mCurScale += kChangeScale * dt;
        if (mCurScale <= 1) return;
        mCurScale = 1;
        mEffect->SetLocalScale(mBaseScale);
        mCurState = State::Ready;
    }

    void Attack(float dt) {
        // Reaching 1 ends the attack, although the clip was started as a loop.
        if (ske->NormalizedTime() >= 1) {
            FinishAnimation();
            return;
        }
        mDamageTimer += dt;
        if (mDamageTimer < Shadow().mDamageDelay) return;
        // Puts the timer out of reach of the delay, so the range is checked once and a miss is not
        // tried again.
        mDamageTimer = -kFar;
        if (GetTargetDistance() < Shadow().mDamageRange) {
            ExecAttack(*this, mActionData, AttackType::SkillAttack, Shadow().mDamageRepel);
        }
    }

    void FinishAnimation() {
        ske->Play("idle", Repeat::Loop);
        mCurState = State::Vanish;
    }

    void Shrink(float dt) {
        // The size is set before it is reduced, so the last tick does not show a zero or negative
        // scale.
        mEffect->SetLocalScale(mBaseScale * mCurScale);
        mCurScale -= kChangeScale * dt;
        if (mCurScale <= 0) EndExecute();
    }

    Ref<Animator> ske;
    State mCurState = State::Appear;
    Vec3 mBaseScale{1};
    float mCurScale = 0.1f;
    float mDamageTimer = 0;
};

}  // namespace

void Action_CockShadowCock::Describe(Fields& fields) {
    BulletAction::Describe(fields);
    GF_FIELDS(fields, mShadowCockConfig, mAppearEffect);
}

ActionExecutionEntity& Action_CockShadowCock::CreateExecution(const ExecData& execData) const {
    return MakeExecution<ActionExecution_CockShadowCock>(*this, execData);
}

}  // namespace gf::Brav::Combat
