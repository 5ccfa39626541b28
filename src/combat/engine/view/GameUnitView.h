#pragma once

#include "combat/engine/view/UnitViewBase.h"

namespace gf {
class Animator;
}

namespace gf::Brav::Combat {

class AnimationConfig;

// The view of a unit that is no rooster: it plays the states of its model's animator by their AnimationType names.
class GameUnitView : public UnitViewBase {
public:
    void UpdateMode(const Node& model, float scale) override;
    float GetRaduis() const override;
    Ref<Node> GetPointObject(ViewPointType type) const override;

    void PlayAnimation(AnimationType type, float speed) override;
    void SetAnimationSpeed(float speed) override;
    float GetAnimTotalTime(AnimationType type) const override;
    float GetAnimKeyPointTime(AnimationType type) const override;
    float GetAnimKeyPointLeftTime(AnimationType type) const override;
    void SetVisiable(bool show) override { mModelRoot->SetActive(show); }

    void OnDead() override;
    // The body stops blocking others.
    void OnDelete() override;

private:
    void InitUnit() override;
    void BindModel();

    // A model may lack either.
    Ref<Animator> mAnimator;
    Ref<AnimationConfig> mAnimationConfig;
};

}  // namespace gf::Brav::Combat
