#pragma once

#include <type_traits>

#include "engine/core/Math.h"
#include "engine/data/Enum.h"

namespace gf {

class Node;

// A comparison stored in a data record.
enum class JudgeType { GT = 1, LT, E, GTE, LTE, NE };
GF_ENUM(JudgeType, GT, LT, E, GTE, LTE, NE);

// An arithmetic operation stored in a data record.
enum class OperatorType { Increase = 1, Reduce, Multiply, Divide, Equal, Modulo };
GF_ENUM(OperatorType, Increase, Reduce, Multiply, Divide, Equal, Modulo);

// Angles are in degrees.
namespace MathHelper {

// The angle in [0, 360) that turns "up" counter-clockwise onto the direction's x and y.
float GetRotationByDirection(Vec3 direction);
// The same angle in [0, 360).
float FixAngle(float angle);
// Tips a node over by 90 degrees about x.
void Fix2DRotation(Node& gameObject);

// False for an unknown comparison.
bool IsJudgeTrue(float left, float right, JudgeType judgeType);
// Clamps `num`. Unlike std::clamp it accepts crossed bounds: the lower one is tested first.
template <class T>
constexpr T CompareNumber(std::type_identity_t<T> min, std::type_identity_t<T> max, T num) {
    if (num < min) return min;
    return num > max ? max : num;
}

// `oldValue` for an unknown operation.
float GetOperatorResult(float oldValue, float operatorValue, OperatorType operatorType);

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
float Vector3DistanceXZ(Vec3 point1, Vec3 point2);
// Compares x and y only.
inline bool IsVectorEqual(Vec3 v1, Vec3 v2) {
    return v1.x == v2.x && v1.y == v2.y;
}
inline Vec3 ConvertFlatVectorXZ(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
// The forward axis turned about y: (sin, 0, cos).
Vec3 GetDirectionByRotation(float rotation);
// A node's turn about the y axis.
void SetRotation(Node& gameObject, float angel);
float GetRotation(const Node& gameObject);
inline Vec3 ConvertFlatVectorXY(Vec3 vector) {
    return {vector.x, vector.y, 0};
}

}  // namespace MathHelper
}  // namespace gf
