/*
 * Paints the node's rectangle around a hole: four flat strips first, then a fan in each corner of
 * the hole to round it off.
 */
#include "engine/ui/HoleMask.h"

#include <numbers>

#include "engine/data/Fields.h"
#include "engine/render/Painter.h"

namespace gf {

void HoleMask::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.AddAll("holeCenter, holeSize, holeRadius", mCenter, mSize, mRadius);
}

void HoleMask::SetHole(Vec2 center, Vec2 size, float cornerRadius) {
    mCenter = center;
    mSize = size;
    mRadius = cornerRadius;
}

void HoleMask::Draw(Painter& painter) {
    const Rect& all = painter.NodeRect();
    const Vec2 half = glm::max(mSize, Vec2()) * 0.5f;
    const Rect hole{mCenter - half, mCenter + half};
    // Below, above, left and right of the hole. The side strips span only the hole's height, so
    // strips do not overlap and a translucent colour is not laid twice.
    for (const Rect& side : {Rect{all.min, {all.max.x, hole.min.y}}, Rect{{all.min.x, hole.max.y}, all.max},
                             Rect{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                             Rect{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}}) {
        painter.DrawSprite({}, side.Intersection(all), {GetColor()});
    }

    constexpr int kArcSteps = 16;
    // Capped at half the shorter side: a hole of 100 by 60 with a radius of 50 gets 30.
    const float radius = std::min({mRadius, half.x, half.y});
    if (radius <= 0) return;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        std::vector<Vec2> fan{mCenter + half * corner};
        for (int step = 0; step <= kArcSteps; ++step) {
            const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(step) / kArcSteps;
            // One quarter arc is worked out and mirrored by the corner's signs.
            fan.push_back(mCenter + (half - radius + Vec2(std::cos(angle), std::sin(angle)) * radius) * corner);
        }
        painter.FillFan(fan, GetColor());
    }
}

}  // namespace gf
