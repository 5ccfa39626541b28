/*
 * Keeps one PressState for each pointer that is down and turns its raw positions into events for
 * nodes. Press fixes which nodes will get the press, the click and the drag; Move and Release then
 * work from that record, while hover and drop follow whatever lies under the pointer now. Hover
 * and selection are shared by all pointers, as is the last position, which the wheel uses.
 */
#include "engine/input/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace gf {
namespace {

// In virtual screen units, from the press and not from the last move: 10 across and 10 up is about
// 14.1 and no drag yet, 13 and 13 is about 18.4 and starts one.
constexpr float kDragThreshold = 18;

void Send(Node* node, UiEvent event, const Pointer& pointer) {
    if (node) Input::Deliver(*node, event, pointer);
}

}  // namespace

void PointerRouter::Press(int id, Vec2 position) {
    if (mPresses.contains(id) || (!mMultiTouch && IsAnyHeld())) return;
    mLastPosition = position;
    const Pointer pointer{.id = id, .position = position, .pressPosition = position, .target = FrontNode(position)};
    const PressState press{pointer, Input::FindListener(pointer.target, UiEvent::Down),
                           Input::FindListener(pointer.target, UiEvent::Click),
                           Input::FindListener(pointer.target, UiEvent::Drag)};
    mPresses[id] = press;
    Hover(pointer);
    // A press where nothing listens for Down or Click selects null, which deselects the old node.
    Select(press.pressed ? press.pressed : press.clickable, pointer);
    Send(press.pressed, UiEvent::Down, pointer);
    Send(press.draggable, UiEvent::PrepareDrag, pointer);
}

void PointerRouter::Move(int id, Vec2 position) {
    const auto found = mPresses.find(id);
    if (found == mPresses.end()) {
        // A finger exists only between press and release, but the mouse hovers without a button
        // down.
        if (id != Pointer::kMouse) return;
        mLastPosition = position;
        Hover({.position = position, .target = FrontNode(position)});
        return;
    }
    PressState& press = found->second;
    Pointer& pointer = press.pointer;
    if (position == pointer.position) return;
    // Taken before the stored position is overwritten on the next line.
    pointer.delta = position - pointer.position;
    mLastPosition = pointer.position = position;
    pointer.target = FrontNode(position);
    Hover(pointer);
    if (press.draggable && !pointer.isDragging && glm::distance(position, pointer.pressPosition) >= kDragThreshold) {
        BeginDrag(press);
    }
    if (pointer.isDragging) Send(press.draggable, UiEvent::Drag, pointer);
}

void PointerRouter::BeginDrag(PressState& press) {
    press.pointer.isDragging = true;
    Send(press.draggable, UiEvent::BeginDrag, press.pointer);
    // When a button inside a scrolling list starts to drag the list, the button loses its click
    // and gets its Up at once. Clearing the pressed node keeps Release from sending that Up again.
    // A node that is itself the draggable one keeps both.
    if (press.clickable != press.draggable) press.clickable = nullptr;
    if (press.pressed != press.draggable) Send(std::exchange(press.pressed, nullptr), UiEvent::Up, press.pointer);
}

void PointerRouter::Release(int id, Vec2 position) {
    if (!mPresses.contains(id)) return;
    // The last stretch counts as a move, so a quick flick with no move in between can still begin
    // a drag here.
    Move(id, position);
    // Taken out of the map before any event goes out, so this pointer no longer counts as held
    // while listeners run.
    PressState press = mPresses.extract(id).mapped();
    Pointer& pointer = press.pointer;
    // Looked up again because listeners called by the move may have changed the scene, and a move
    // to the same position does not look at all.
    pointer.target = FrontNode(position);
    // Decided before Up is sent, so a listener that hides the node on Up does not lose the click.
    // Pressing a button's label and releasing on its icon is a click, as both lead to the same
    // listener.
    const bool isClick = press.clickable == Input::FindListener(pointer.target, UiEvent::Click);
    Send(press.pressed ? press.pressed : press.clickable, UiEvent::Up, pointer);
    if (isClick) Send(press.clickable, UiEvent::Click, pointer);
    if (pointer.isDragging) {
        Bubble(pointer.target, UiEvent::Drop, pointer);
        Send(press.draggable, UiEvent::EndDrag, pointer);
    }
}

void PointerRouter::Scroll(Vec2 notches) {
    const Pointer pointer{.position = mLastPosition, .delta = notches, .target = FrontNode(mLastPosition)};
    Bubble(pointer.target, UiEvent::Scroll, pointer);
}

void PointerRouter::SendToSelected(UiEvent event, Vec2 direction) const {
    Send(mSelected, event, {.position = mLastPosition, .delta = direction, .target = mSelected});
}

Ref<Node> PointerRouter::FrontNode(Vec2 position) {
    const std::vector<Ref<Node>> hits = Input::HitList(position);
    return hits.empty() ? nullptr : hits.front();
}

void PointerRouter::Bubble(Node* hit, UiEvent event, const Pointer& pointer) {
    Send(Input::FindListener(hit, event), event, pointer);
}

void PointerRouter::Hover(const Pointer& pointer) {
    // Exit and Enter are tracked apart, since the nearest listener for one may not be the nearest
    // for the other. Moving between children of the same listener sends neither.
    const Ref<Node> exiting = Input::FindListener(pointer.target, UiEvent::Exit);
    if (exiting != mExiting) Send(std::exchange(mExiting, exiting), UiEvent::Exit, pointer);
    const Ref<Node> entered = Input::FindListener(pointer.target, UiEvent::Enter);
    if (std::exchange(mEntered, entered) != entered) Send(entered, UiEvent::Enter, pointer);
}

void PointerRouter::Select(Node* node, const Pointer& pointer) {
    if (mSelected == node) return;
    Send(std::exchange(mSelected, node), UiEvent::Deselect, pointer);
    Send(node, UiEvent::Select, pointer);
}

}  // namespace gf
