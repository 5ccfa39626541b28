#pragma once

#include <string_view>
#include <vector>

#include "engine/input/UiEvent.h"

namespace gf {

// Letters and digits are their own lower-case characters: Key{'a'}, Key{'1'}.
enum class Key : int {
    Space = ' ',
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Left = 256,
    Right,
    Up,
    Down,
    Enter,
    Escape,
    Backspace,
    Delete,
    Home,
    End,
    Tab,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
};

namespace Input {

// Keys read as up while a text input has the keyboard. "Pressed" and "released" hold for one frame.
bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);
// Lets go of every key, and ignores new presses and typing for as long as `owner` lives.
void SwallowKeysWhileAlive(const Object& owner);

// Of any pointer.
bool WasPointerReleased();

// While off, only the first finger counts.
void SetMultiTouch(bool enabled);

// Every node that catches the pointer at that screen point, front to back: the interface, then the world.
std::vector<Ref<Node>> HitList(Vec2 screenPoint);
// Gives an event to the listeners on that one node, and answers whether there were any.
bool Deliver(Node& node, UiEvent event, const Pointer& pointer);
// The node that an event for `hit` goes to: itself or its nearest ancestor that listens.
Ref<Node> FindListener(Node* hit, UiEvent event);

// What the window, a test or the playtest tool feeds in. It is queued, and handled at the start of the next frame.
void PushPointerDown(Vec2 position, int id = Pointer::kMouse);
void PushPointerMove(Vec2 position, int id = Pointer::kMouse);
void PushPointerUp(Vec2 position, int id = Pointer::kMouse);
void PushWheel(Vec2 notches);
void PushKey(Key key, bool down);
void PushText(std::string_view text);
void PushComposition(std::string_view text);

// For the engine's loop.
void BeginFrame();
void Reset();

}  // namespace Input

}  // namespace gf
