/*
 * Three small endless motions that need no calls from outside: Blink hands its work to a looping
 * tween at start, while Rotate and FlutterCtrl move their node a little in each Update.
 */
#include "framework/animation/IdleMotion.h"

#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Graphic.h"

namespace gf {

void Blink::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mLight);
}

void Blink::Start() {
    constexpr float kHalfPeriod = 0.5f;
    if (!mLight) return;
    mLight->SetColor(kWhite.WithAlpha(0));
    Tween::Sequence(this)
        .Append(Tween::Fade(mLight, 1, kHalfPeriod))
        .Append(Tween::Fade(mLight, 0, kHalfPeriod))
        .SetLoops(Tween::kForever);
}

void Rotate::Update() {
    constexpr float kDegreesPerSecond = 100;
    GetNode().SetEulerAngles(GetNode().EulerAngles() + Vec3(0, kDegreesPerSecond * Time::Delta(), 0));
}

void FlutterCtrl::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, radian);
}

void FlutterCtrl::Update() {
    constexpr float kLargestStep = 0.8f;
    // The steps add up to a sine wave: with 0.05 a cycle takes about 126 frames and swings about
    // 0.8 / 0.05 = 16 units to each side. A smaller `radian` makes the bob slower and also higher.
    mRadian += radian;
    GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(0, kLargestStep * std::cos(mRadian), 0));
}

}  // namespace gf
