/*
 * Moves a shown fraction towards a whole target every frame, and leaves the text alone once the
 * two are equal.
 */
#include "framework/widgets/NumberComponent.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"

namespace gf {

void NumberComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mSpeed);
}

void NumberComponent::SetNumber(int number) {
    mNumber = number;
    // Counting goes on from the value now shown: from 0 to 500 at mSpeed 1 gives a smoothing time
    // of 0.5.
    mTime = std::abs(static_cast<float>(number) - mCurNumber) / 1000 / mSpeed;
    mCurSpeed = 0;
}

void NumberComponent::ForceSetNumber(int number) {
    mNumber = number;
    mCurNumber = static_cast<float>(number);
    ShowNumber(number);
}

void NumberComponent::Update() {
    constexpr float kSnapDistance = 0.1f;
    const auto target = static_cast<float>(mNumber);
    if (mCurNumber == target) return;
    mCurNumber = SmoothDamp(mCurNumber, target, mCurSpeed, mTime, Time::Delta());
    // Landing exactly on the target ends the updates, and keeps the cast below from showing 41.95
    // as 41.
    if (std::abs(mCurNumber - target) < kSnapDistance) mCurNumber = target;
    ShowNumber(static_cast<int>(mCurNumber));
}

void NumberComponent::ShowNumber(int number) {
    GetComponent<Text>()->SetText(number);
}

}  // namespace gf
