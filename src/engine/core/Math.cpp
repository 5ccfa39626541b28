/*
 * Parses colours, composes and inverts plane transforms, and steps values towards a target. An
 * Affine holds the images of the two unit axes, and its product, inverse and bounds are all built
 * from these. Nothing is stored here between calls: SmoothDamp's velocity belongs to the caller,
 * who must hand the same variable back at each step.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cmath>

namespace gf {

std::optional<Color> Color::Parse(std::string_view text) {
    // The hues are the game's own, chosen to read on paper.
    constexpr std::pair<std::string_view, Color> kNamed[] = {{"white", kWhite},
                                                             {"black", kBlack},
                                                             {"clear", {0, 0, 0, 0}},
                                                             {"grey", FromRgb(0x8c8478)},
                                                             {"red", FromRgb(0xe0402f)},
                                                             {"green", FromRgb(0x3d9a1e)},
                                                             {"blue", FromRgb(0x2b8fd6)},
                                                             {"yellow", FromRgb(0xffc233)},
                                                             {"orange", FromRgb(0xf07a2e)}};
    for (const auto& [name, color] : kNamed) {
        if (text == name) return color;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // An empty or overlong run of digits also stops at `end`; the switch on the length turns it
    // away.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    switch (text.size()) {
        // Spreads the three digits a byte apart, then doubles each one: f80 becomes 0f0800, and
        // times 0x11 that is ff8800.
        case 3: return FromRgb(((value & 0xf00) << 8 | (value & 0xf0) << 4 | (value & 0xf)) * 0x11);
        case 6: return FromRgb(value);
        case 8: return FromRgb(value >> 8).WithAlpha(static_cast<float>(value & 255) / 255);
        default: return std::nullopt;
    }
}

Rect Affine::Apply(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = rect.Size() * 0.5f;
    // Absolute values give the farthest corner on each axis whatever the signs. A quarter turn, x
    // = (0, 1) and y = (-1, 0), takes a half size of (2, 1) to (1, 2).
    const Vec2 reach{std::abs(x.x * half.x) + std::abs(y.x * half.y), std::abs(x.y * half.x) + std::abs(y.y * half.y)};
    return {center - reach, center + reach};
}

Affine Affine::operator*(const Affine& inner) const {
    return {{x.x * inner.x.x + y.x * inner.x.y, x.y * inner.x.x + y.y * inner.x.y},
            {x.x * inner.y.x + y.x * inner.y.y, x.y * inner.y.x + y.y * inner.y.y},
            Apply(inner.origin)};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {0, 0}};
    // The inverse's origin is still zero here, so Apply uses the axes alone. For a scale of 2 with
    // origin (6, 0) this gives (-3, 0).
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test guards the division when `maxStep` is negative and the first test fails.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    constexpr float kShortestTime = 0.0001f;
    const float omega = 2 / std::max(smoothTime, kShortestTime);
    const float decay = std::exp(-omega * deltaTime);
    const float gap = current - target;
    // The spring's equation is solved exactly over the step, so a long frame stays stable.
    const float impulse = (velocity + omega * gap) * deltaTime;
    const float remaining = (gap + impulse) * decay;
    // A change of sign means the target was reached or passed. Starting on the target also ends
    // here and drops the velocity.
    if (gap * remaining <= 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - omega * impulse) * decay;
    return target + remaining;
}

}  // namespace gf
