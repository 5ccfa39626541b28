/*
 * Waits for the shake message, then moves the node by a random offset in each Update until
 * shakeTime has passed. RunShake only raises a flag; Update does the work and resets the state for
 * the next shake.
 */
#include "framework/animation/ShakeComponent.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "framework/Constant.h"

namespace gf {

void ShakeComponent::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, shakeTime, shakeAmount, isHorizontal, isVertical, isAmountLess);
}

void ShakeComponent::Start() {
    mShakeAmount = shakeAmount;
    mOffsetAmountLess = Time::kFixedDelta / shakeTime * shakeAmount;
    Subscribe(Constant::MSG_SHAKE_SCREEN, [this] { RunShake(); });
}

void ShakeComponent::Update() {
    CustomBehaviour::Update();
    if (!mIsRun) return;
    // The switches become factors of 1 or 0, so a disabled axis gets no offset, and z never does.
    const Vec3 axes(isHorizontal, isVertical, 0);
    Vec3 position = GetNode().LocalPosition() + Random::Cosmetic().InsideUnitSphere() * axes * mShakeAmount;
    mRunTime += Time::Delta();
    if (isAmountLess) mShakeAmount -= mOffsetAmountLess;
    if (mRunTime >= shakeTime) {
        mIsRun = false;
        mRunTime = 0;
        // Start sets the strength only once, so a shake that died down must restore it here.
        mShakeAmount = shakeAmount;
        position.y = 0;
    }
    GetNode().SetLocalPosition(position);
}

}  // namespace gf
