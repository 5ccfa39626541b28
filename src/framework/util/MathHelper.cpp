/*
 * Converts between directions and degrees, reads and sets the Euler angles of nodes, and applies a
 * comparison or an operation chosen by an enum value. GetRotationByDirection works in the XY plane
 * and GetDirectionByRotation in the XZ plane, so neither undoes the other.
 */
#include "framework/util/MathHelper.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace gf::MathHelper {

// Degrees run counter-clockwise from +Y: (0, 1) gives 0, (-1, 0) gives 90 and (1, 0) gives 270. z
// is ignored, and a direction without x and y gives 0.
float GetRotationByDirection(Vec3 direction) {
    if (direction.x == 0 && direction.y == 0) return 0;
    return FixAngle(glm::degrees(std::atan2(-direction.x, direction.y)));
}

float FixAngle(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    // The result lies in [0, 360): -90 becomes 270. A tiny negative rest plus 360 can round to 360
    // itself, which the second fmod brings to 0, and abs turns -0 into 0.
    return rest < 0 ? std::fmod(rest + 360, 360.0f) : std::abs(rest);
}

// Starts at +Z and turns towards +X: 0 gives (0, 0, 1) and 90 gives about (1, 0, 0).
Vec3 GetDirectionByRotation(float rotation) {
    return {std::sin(glm::radians(rotation)), 0, std::cos(glm::radians(rotation))};
}

void SetRotation(Node& gameObject, float angel) {
    const Vec3 angles = gameObject.EulerAngles();
    gameObject.SetEulerAngles({angles.x, angel, angles.z});
}

float GetRotation(const Node& gameObject) {
    return gameObject.EulerAngles().y;
}

void Fix2DRotation(Node& gameObject) {
    const Vec3 angles = gameObject.EulerAngles();
    gameObject.SetEulerAngles({90, angles.y, angles.z});
}

float Vector3DistanceXZ(Vec3 point1, Vec3 point2) {
    return glm::distance(ConvertFlatVectorXZ(point1), ConvertFlatVectorXZ(point2));
}

bool IsJudgeTrue(float left, float right, JudgeType judgeType) {
    switch (judgeType) {
        case JudgeType::GT: return left > right;
        case JudgeType::LT: return left < right;
        case JudgeType::E: return left == right;
        case JudgeType::GTE: return left >= right;
        case JudgeType::LTE: return left <= right;
        case JudgeType::NE: return left != right;
    }
    // Reached only by a value that has no case above.
    return false;
}

float GetOperatorResult(float oldValue, float operatorValue, OperatorType operatorType) {
    switch (operatorType) {
        case OperatorType::Increase: return oldValue + operatorValue;
        case OperatorType::Reduce: return oldValue - operatorValue;
        case OperatorType::Multiply: return oldValue * operatorValue;
        case OperatorType::Divide: return oldValue / operatorValue;
        case OperatorType::Equal: return operatorValue;
        // The result takes the sign of oldValue: -7 and 3 give -1.
        case OperatorType::Modulo: return std::fmod(oldValue, operatorValue);
    }
    return oldValue;
}

}  // namespace gf::MathHelper
