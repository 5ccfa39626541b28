#pragma once

#include "combat/engine/CombatTypes.h"
#include "engine/scene/Node.h"

namespace gf::Brav::Combat {

struct ModelPoint {
    void Describe(Fields& fields);

    ViewPointType mViewPointType = ViewPointType::Root;
    Ref<Node> mPointObject;
};

struct AnimationTime {
    void Describe(Fields& fields);
    float mKeyPointLeftTime() const { return mTotalTime - mKeyPointTime; }

    AnimationType mAnimationType = AnimationType::None;
    float mTotalTime = 0;
    // From the start to the key moment, such as the impact.
    float mKeyPointTime = 0;
};

// Describes the model that it sits on: its radius, its mount points and the lengths of its animations.
class AnimationConfig : public gf::Component {
public:
    void Describe(Fields& fields) override;

    // This node, for a point that the model lacks.
    Ref<Node> GetModelPoint(ViewPointType type) const;
    // Resolves DefaultAttack and DefaultRelease.
    AnimationType ConvertAnimationType(AnimationType type) const;
    const AnimationTime* GetAnimationTimeConfig(AnimationType type) const;
    // An animation without an entry lasts 1 second and has no key moment.
    float GetAnimTotalTime(AnimationType type) const;
    float GetAnimKeyPointTime(AnimationType type) const;
    float GetAnimKeyPointLeftTime(AnimationType type) const;

    float mModeRadius = 0.5f;

private:
    std::vector<ModelPoint> mModelPoints;
    AnimationType mDefaultAttack = AnimationType::Attack;
    AnimationType mDefaultRelease = AnimationType::Release;
    std::vector<AnimationTime> mAnimationTimes;
};

}  // namespace gf::Brav::Combat
