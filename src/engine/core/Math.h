#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

namespace gf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// Channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Reads "#rgb", "#rrggbb", "#rrggbbaa" or a name: white, black, clear, grey, red, green, blue, yellow, orange.
    static std::optional<Color> Parse(std::string_view text);
    static constexpr Color FromRgb(unsigned rgb) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// Axis-aligned, y up.
struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // The point at the given fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

// A plane transform: where the unit axes and the origin end up.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin;

    Vec2 Apply(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    // The bounds of the transformed rectangle.
    Rect Apply(const Rect& rect) const;
    // `inner` first, then this.
    Affine operator*(const Affine& inner) const;
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // A transform that flattens the plane has no inverse; it answers one that maps everything to the origin.
    Affine Inverse() const;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// From `from` to `to`; `t` is clamped to 0..1.
template <typename T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// One step of a critically damped spring that arrives in about `smoothTime` seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace gf
