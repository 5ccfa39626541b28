#pragma once

#include <map>

#include "engine/input/UiEvent.h"

namespace gf {

// Turns presses, moves and releases into the events of UiEvent. Internal: see Input.
class PointerRouter {
public:
    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position);
    void Scroll(Vec2 notches);
    // Gives an event to the node that was pressed last.
    void SendToSelected(UiEvent event, Vec2 direction = {}) const;

    void SetMultiTouch(bool enabled) { mMultiTouch = enabled; }
    bool IsAnyHeld() const { return !mPresses.empty(); }

private:
    struct PressState {
        Pointer pointer;
        Ref<Node> pressed, clickable, draggable;
    };

    static Ref<Node> FrontNode(Vec2 position);
    static void Bubble(Node* hit, UiEvent event, const Pointer& pointer);
    static void BeginDrag(PressState& press);
    void Hover(const Pointer& pointer);
    void Select(Node* node, const Pointer& pointer);

    std::map<int, PressState> mPresses;
    Ref<Node> mEntered, mExiting, mSelected;
    Vec2 mLastPosition;
    bool mMultiTouch = true;
};

}  // namespace gf
