#pragma once

#include <limits>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace gf {
class Animator;
class SpriteRenderer;
}  // namespace gf

namespace gf::Brav::Combat {

// The percentage of its Hp that a rooster has lost. It reddens from 50 on, where knock-downs begin.
class FallNumCtrl : public gf::Component {
public:
    void Describe(Fields& fields) override;

    // Pops, unless the number is the one shown.
    void InitNumber(int number, bool crit);

    // Seams for the tests: nothing in the game calls these.
    int Number() const { return mCurNumber; }

private:
    void UpdateColor(int number);

    // The units digit first.
    std::vector<Ref<SpriteRenderer>> mNumbers;
    std::vector<Sprite> mNumberSprites;
    // The percent sign.
    Ref<SpriteRenderer> mBaiFenHao;
    Ref<Animator> mAnimator;
    int mCurNumber = std::numeric_limits<int>::min();
};

}  // namespace gf::Brav::Combat
