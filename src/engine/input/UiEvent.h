#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace gf {

class Node;

// A press raises Down and PrepareDrag; moving far enough raises BeginDrag and then Drag; the release raises Up, Click,
// Drop and EndDrag, in that order. A drag stays with the node that it began on, and cancels the click when that is
// another node than the pressed one. The last six go to the selected node, which is the last one pressed.
enum class UiEvent {
    Enter,
    Exit,
    Down,
    Up,
    Click,
    PrepareDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
    UpdateSelected,
    Move,
    Submit,
    Cancel,
};

// Positions are on the virtual screen: (0, 0) at the bottom left, (1080, 1920) at the top right.
struct Pointer {
    static constexpr int kMouse = -1;

    int id = kMouse;  // Fingers count from 0.
    Vec2 position;
    Vec2 delta;  // Since the last event; for Scroll the wheel's notches, for Move the arrow key's direction.
    Vec2 pressPosition;
    bool isDragging = false;
    Ref<Node> target;  // The front-most node under the pointer.
};

}  // namespace gf
