/*
 * Turns one finger's movement into a handle offset and signals it. Press claims the finger, Drag
 * moves the handle, and Release reports the last offset and puts everything back; events of other
 * fingers are ignored by their id. DirectionArrow listens to the same signals and turns itself to
 * match.
 */
#include "battle/controls/JoystickController.h"

#include <cmath>
#include <stdexcept>

#include "engine/data/Fields.h"

namespace gf {

void JoystickController::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, maxRadius, activatedAxis, dynamic, handle, backGround);
}

void JoystickController::Awake() {
    backGroundOriginLocalPostion = backGround->LocalPosition();
    ConfigJoystick();
    Listen(UiEvent::Down, [this](const Pointer& pointer) { Press(pointer); });
    Listen(UiEvent::Drag, [this](const Pointer& pointer) { Drag(pointer); });
    Listen(UiEvent::Up, [this](const Pointer& pointer) { Release(pointer); });
}

void JoystickController::SetDynamicJoystick(bool isDynamic) {
    if (std::exchange(dynamic, isDynamic) != isDynamic) ConfigJoystick();
}

void JoystickController::ConfigJoystick() {
    // A dynamic background may be standing under a finger, so its place is taken as the resting
    // place only when the stick is fixed. Awake records the first one for both kinds.
    if (!dynamic) backGroundOriginLocalPostion = backGround->LocalPosition();
    GetNode().SetCatchesPointer(dynamic);
    handle->SetCatchesPointer(!dynamic);
}

void JoystickController::RestJoystick() {
    backGround->SetLocalPosition(backGroundOriginLocalPostion);
    handle->SetLocalPosition(Vec2(0));
    fingerId = kNoFinger;
}

void JoystickController::ShowTransform(bool isShown) {
    handle->SetActive(isShown);
    backGround->SetActive(isShown);
}

void JoystickController::Press(const Pointer& pointer) {
    if (pointer.id < Pointer::kMouse || IsDraging()) return;
    fingerId = pointer.id;
    pointerDownPosition = pointer.position;
    if (dynamic) backGround->SetLocalPosition(backGround->Parent()->ScreenToLocal(pointer.position));
    OnPointerDown.Raise(Value());
}

void JoystickController::Drag(const Pointer& pointer) {
    if (pointer.id != fingerId) return;
    Vec2 offset = pointer.position - pointerDownPosition;
    // The length is capped before an axis is dropped. With a radius of 100, an offset of (300,
    // 400) becomes (60, 80), and a horizontal stick then keeps (60, 0).
    if (const float length = glm::length(offset); length > maxRadius) offset *= maxRadius / length;
    if (activatedAxis == Direction::Horizontal) offset.y = 0;
    if (activatedAxis == Direction::Vertical) offset.x = 0;
    handle->SetLocalPosition(offset);
    OnPointDrag.Raise(Value());
}

void JoystickController::Release(const Pointer& pointer) {
    if (pointer.id != fingerId) return;
    // Raised before the reset, so that listeners still get the last push and not zero.
    OnPointerUp.Raise(Value());
    RestJoystick();
}

void DirectionArrow::Start() {
    joystick = GetNode().GetComponentInParent<JoystickController>();
    if (!joystick) {
        throw std::logic_error(
            "The directional arrow is an optional part of the joystick and it relies on the instance of the joystick!");
    }
    // The arrow hides on release, since Point skips a zero value and would leave it showing the
    // last direction.
    joystick->OnPointerUp.Add(WhileAlive(this, [this](Vec2) { SetActive(false); }));
    joystick->OnValueChanged.Add(WhileAlive(this, [this](Vec2 value) { Point(value); }));
    SetActive(false);
}

void DirectionArrow::Point(Vec2 value) {
    if (value == Vec2(0)) return;
    SetActive(true);
    // Counted from the positive x axis: a push of (0, 1) gives 90 degrees.
    GetNode().SetRotation(glm::degrees(std::atan2(value.y, value.x)));
}

}  // namespace gf
