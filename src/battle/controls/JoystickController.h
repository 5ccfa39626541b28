#pragma once

#include <limits>

#include "engine/core/Signal.h"
#include "engine/data/Enum.h"
#include "engine/scene/Node.h"

namespace gf {

// The axes along which a joystick moves.
enum class Direction { Horizontal = 1, Vertical = 2, Both = 3 };
GF_ENUM(Direction, Horizontal, Vertical, Both);

// An on-screen stick that follows one finger. Its signals carry the handle's offset as a share of `maxRadius`.
class JoystickController : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsDraging() const { return fingerId != kNoFinger; }
    void RestJoystick();
    void ShowTransform(bool isShown);

    Signal<Vec2> OnValueChanged;  // In every frame.
    Signal<Vec2> OnPointerDown, OnPointDrag, OnPointerUp;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // A dynamic stick jumps to wherever the finger lands in its area; a fixed one must be taken by the handle.
    bool DynamicJoystick() const { return dynamic; }
    void SetDynamicJoystick(bool isDynamic);

private:
    static constexpr int kNoFinger = std::numeric_limits<int>::min();

    void Awake() override;
    void OnDisable() override { RestJoystick(); }
    void Update() override { OnValueChanged.Raise(Value()); }

    void ConfigJoystick();
    void Press(const Pointer& pointer);
    void Drag(const Pointer& pointer);
    void Release(const Pointer& pointer);
    Vec2 Value() const { return Vec2(handle->LocalPosition()) / maxRadius; }

    float maxRadius = 100;
    Direction activatedAxis = Direction::Both;
    bool dynamic = true;
    Ref<Node> handle, backGround;

    Vec3 backGroundOriginLocalPostion{};
    Vec2 pointerDownPosition{};
    int fingerId = kNoFinger;
};

// Points the way in which the joystick above it is pushed.
class DirectionArrow : public Component {
private:
    void Start() override;
    void Point(Vec2 value);

    Ref<JoystickController> joystick;
};

}  // namespace gf
