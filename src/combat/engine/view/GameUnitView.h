#pragma once

#include "combat/engine/view/UnitViewBase.h"

namespace gf::Brav::Combat {

// The view of a unit that is no rooster: it plays the states of its model's animator by their AnimationType names.
class GameUnitView : public UnitViewBase {
public:
    float GetRaduis() const override;
    void PlayAnimation(AnimationType type, float speed) override;
    void SetAnimationSpeed(float speed);
    void OnDead() override;
    // The body stops blocking others.
    void OnDelete() override;
    void SetVisiable(bool show) { mModelRoot->SetActive(show); }
};

}  // namespace gf::Brav::Combat
