#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace gf {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Overshoots by a tenth of the way.
constexpr float kOvershoot = 1.70158f;

// Four parabolic hops, each a quarter as high as the next.
float BounceIn(float t) {
    constexpr float kSpan = 2.75f;
    const float left = (1 - t) * kSpan;
    const auto hop = [left](float middle, float height) { return height - (left - middle) * (left - middle); };
    if (left < 1) return hop(0, 1);
    if (left < 2) return hop(1.5f, 0.25f);
    if (left < 2.5f) return hop(2.25f, 0.0625f);
    return hop(2.625f, 0.015625f);
}

// Each family is given by its "In" curve, in the order of Ease.
constexpr float (*kInCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    BounceIn,
};

}  // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kInCurves[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace gf
