#pragma once

#include "combat/engine/effects/EffectBase.h"

namespace gf {
class Animator;
}

namespace gf::Brav::Combat {

// An effect that plays states of its animator one after the other, each after its own delay.
class SequenceAnim : public EffectBase {
public:
    struct AnimationItem {
        void Describe(Fields& fields);

        std::string stateName;
        // Whole seconds after the previous item began.
        int intervalTime = 0;
    };

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void StartAnimation();

    std::vector<AnimationItem> mList;
    Ref<Animator> mAnimator;
    std::size_t mCurIndex = 0;
};

}  // namespace gf::Brav::Combat
