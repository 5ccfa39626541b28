/*
 * Shows a number as digit sprites with a percent sign, and tints both by its size.
 */
#include "combat/engine/view/FallNumCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"

namespace gf::Brav::Combat {

void FallNumCtrl::Describe(Fields& fields) {
    gf::Component::Describe(fields);
    GF_FIELDS(fields, mNumbers, mNumberSprites, mBaiFenHao, mAnimator);
}

void FallNumCtrl::InitNumber(int number, bool crit) {
    // The initial minimum value makes even a first 0 count as a change.
    if (std::exchange(mCurNumber, number) == number) return;
    mAnimator->SetTrigger(crit ? "CritDamage" : "NormalDamage");
    int rest = number;
    for (const auto& slot : mNumbers) {
        // For 42, the slots get 2 and 4 and the rest are hidden; the first slot stays on, so 0
        // shows one digit.
        slot->SetActive(rest != 0 || &slot == &mNumbers.front());
        slot->SetSprite(mNumberSprites.at(static_cast<std::size_t>(rest % 10)));
        rest /= 10;
    }
    if (number == 0) return;
    mBaiFenHao->SetActive(true);
    UpdateColor(number);
}

void FallNumCtrl::UpdateColor(int number) {
    // 50 stays white, 51 gives 0.49, 75 gives 0.25, and 100 or more is pure red.
    const float pale = number > 50 ? std::max(static_cast<float>(100 - number) / 100, 0.0f) : 1;
    const Color color{1, pale, pale, 1};
    for (const auto& slot : mNumbers) slot->SetColor(color);
    mBaiFenHao->SetColor(color);
}

}  // namespace gf::Brav::Combat
