/*
 * Finds the crossing of two lines and the distance from a point to a segment. The first uses slope
 * and intercept, with vertical lines handled apart; the second needs only the three distances
 * between its points.
 */
#include "framework/util/Geometry.h"

#include <cmath>

namespace gf::EngineHelper {
namespace {

constexpr double kNegligibleLength = 0.000001;

// y = slope * x + intercept, unless it is vertical.
struct Line {
    Line(Vec2 start, Vec2 end)
        : isVertical(start.x == end.x),
          slope(isVertical ? 0 : (end.y - start.y) / (end.x - start.x)),
          intercept(start.y - slope * start.x) {}

    Vec2 At(float x) const { return {x, slope * x + intercept}; }

    // Must stay ahead of slope: members are initialised in this order, and slope reads it to avoid
    // dividing by zero.
    bool isVertical;
    float slope, intercept;
};

bool IsInsideLine(Vec2 start, Vec2 end, Vec2 point) {
    return Rect{glm::min(start, end), glm::max(start, end)}.Contains(point);
}

}  // namespace

Vec2 GetIntersection(Vec2 lineAStart, Vec2 lineAEnd, Vec2 lineBStart, Vec2 lineBEnd, bool isInside) {
    const Line a(lineAStart, lineAEnd), b(lineBStart, lineBEnd);
    // A vertical line also stores slope 0, so comparing slopes alone would take it for parallel to
    // a horizontal one.
    if (a.isVertical == b.isVertical && a.slope == b.slope) return {};
    // For y = x and y = -x + 4 the last case gives x = (0 - 4) / (-1 - 1) = 2, and so the point
    // (2, 2).
    const Vec2 crossing = a.isVertical   ? b.At(lineAStart.x)
                          : b.isVertical ? a.At(lineBStart.x)
                                         : b.At((a.intercept - b.intercept) / (b.slope - a.slope));
    const bool onBoth = IsInsideLine(lineAStart, lineAEnd, crossing) && IsInsideLine(lineBStart, lineBEnd, crossing);
    return !isInside || onBoth ? crossing : Vec2();
}

double PointToLine(Vec2 point1, Vec2 point2, Vec2 position) {
    const double a = glm::distance(point1, point2), b = glm::distance(point1, position),
                 c = glm::distance(point2, position);
    if (b <= kNegligibleLength || c <= kNegligibleLength) return 0;
    // A right or obtuse angle at point1 puts the foot of the perpendicular off the segment, so
    // that end is the nearest. The next line does the same for point2.
    if (a <= kNegligibleLength || c * c >= a * a + b * b) return b;
    if (b * b >= a * a + c * c) return c;
    // Heron's area over the base. For a point on the segment, rounding can make the product slightly negative.
    const double s = (a + b + c) / 2;
    // With the base from (0, 0) to (6, 0) and the point (3, 4), s is 8, the area is 12 and the
    // result is 2 * 12 / 6 = 4.
    return 2 * std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c))) / a;
}

}  // namespace gf::EngineHelper
