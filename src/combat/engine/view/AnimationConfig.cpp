/*
 * Answers questions about a model's mount points and animation timing from lists filled through
 * Describe. The timing getters first turn the two default types into the configured ones, then
 * look up the entry, and fall back to fixed values when there is none.
 */
#include "combat/engine/view/AnimationConfig.h"

#include "engine/data/Fields.h"

namespace gf::Brav::Combat {

void ModelPoint::Describe(Fields& fields) {
    GF_FIELDS(fields, mViewPointType, mPointObject);
}

void AnimationTime::Describe(Fields& fields) {
    GF_FIELDS(fields, mAnimationType, mTotalTime, mKeyPointTime);
}

void AnimationConfig::Describe(Fields& fields) {
    gf::Component::Describe(fields);
    GF_FIELDS(fields, mModeRadius, mModelPoints, mDefaultAttack, mDefaultRelease, mAnimationTimes);
}

Ref<Node> AnimationConfig::GetModelPoint(ViewPointType type) const {
    const auto found = std::ranges::find(mModelPoints, type, &ModelPoint::mViewPointType);
    return found != mModelPoints.end() ? found->mPointObject : Ref<Node>(&GetNode());
}

AnimationType AnimationConfig::ConvertAnimationType(AnimationType type) const {
    if (type == AnimationType::DefaultAttack) return mDefaultAttack;
    // Resolved one step only; any other type passes through unchanged.
    return type == AnimationType::DefaultRelease ? mDefaultRelease : type;
}

const AnimationTime* AnimationConfig::GetAnimationTimeConfig(AnimationType type) const {
    // Searches for the type as given, so callers resolve the defaults first. The pointer returned
    // leads into the list and holds only while that list is unchanged.
    const auto found = std::ranges::find(mAnimationTimes, type, &AnimationTime::mAnimationType);
    return found != mAnimationTimes.end() ? &*found : nullptr;
}

float AnimationConfig::GetAnimTotalTime(AnimationType type) const {
    const AnimationTime* time = GetAnimationTimeConfig(ConvertAnimationType(type));
    return time ? time->mTotalTime : 1;
}

float AnimationConfig::GetAnimKeyPointTime(AnimationType type) const {
    const AnimationTime* time = GetAnimationTimeConfig(ConvertAnimationType(type));
    return time ? time->mKeyPointTime : 0;
}

float AnimationConfig::GetAnimKeyPointLeftTime(AnimationType type) const {
    const AnimationTime* time = GetAnimationTimeConfig(ConvertAnimationType(type));
    // Without an entry this is 0, not the whole default second.
    return time ? time->mKeyPointLeftTime() : 0;
}

}  // namespace gf::Brav::Combat
