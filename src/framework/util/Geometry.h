#pragma once

#include "engine/core/Math.h"

namespace gf::EngineHelper {

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
// The distance from `position` to the segment between the two points.
double PointToLine(Vec2 point1, Vec2 point2, Vec2 position);
// Where two lines cross; the zero vector when they are parallel or, with `isInside`, cross outside either segment.
Vec2 GetIntersection(Vec2 lineAStart, Vec2 lineAEnd, Vec2 lineBStart, Vec2 lineBEnd, bool isInside);

}  // namespace gf::EngineHelper
