/*
 * Queues raw input as closures and replays them in order of arrival when BeginFrame runs. Pointer
 * input goes on to the PointerRouter, while keys and text go to the focused text input or into the
 * key sets that the queries read. All of it shares gState, so the answers change when the queue is
 * handled, not when something is pushed.
 */
#include "engine/input/Input.h"

#include <set>

#include "engine/input/PointerRouter.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextInput.h"

namespace gf::Input {
namespace {

struct State {
    std::vector<std::function<void()>> queue;
    PointerRouter router;
    std::set<Key> held, pressed, released;
    bool pointerReleased = false;
    Ref<const Object> keySwallower;
} gState;

void EditWith(Key key, TextInput& input) {
    constexpr int kAllTheWay = 1'000'000;
    switch (key) {
        case Key::Backspace: input.Erase(-1); break;
        case Key::Delete: input.Erase(1); break;
        case Key::Left: input.MoveCaret(-1); break;
        case Key::Right: input.MoveCaret(1); break;
        case Key::Home: input.MoveCaret(-kAllTheWay); break;
        case Key::End: input.MoveCaret(kAllTheWay); break;
        case Key::Enter: input.Insert("\n"); break;
        default: break;
    }
}

void NavigateWith(Key key) {
    // Opposite comparisons subtract, so Left gives (-1, 0) and Up gives (0, 1). Any other key
    // gives (0, 0), which sends no Move.
    const Vec2 direction((key == Key::Right) - (key == Key::Left), (key == Key::Up) - (key == Key::Down));
    if (direction != Vec2()) gState.router.SendToSelected(UiEvent::Move, direction);
    if (key == Key::Enter) gState.router.SendToSelected(UiEvent::Submit);
    if (key == Key::Escape) gState.router.SendToSelected(UiEvent::Cancel);
}

void HandleKey(Key key, bool down) {
    if (!down) {
        // Only a key that was counted as held is reported as released. One typed into a text input
        // never entered the set, so its release stays silent.
        if (gState.held.erase(key)) gState.released.insert(key);
        return;
    }
    if (gState.keySwallower) return;
    if (TextInput* input = TextInput::Focused()) {
        EditWith(key, *input);
    } else if (gState.held.insert(key).second) {
        gState.pressed.insert(key);
    }
    NavigateWith(key);
}

}  // namespace

bool IsKeyHeld(Key key) {
    return gState.held.contains(key);
}
bool WasKeyPressed(Key key) {
    return gState.pressed.contains(key);
}
bool WasKeyReleased(Key key) {
    return gState.released.contains(key);
}
void SwallowKeysWhileAlive(const Object& owner) {
    gState.keySwallower = &owner;
    // Queued, because BeginFrame clears the released set before it handles the queue. The keys let
    // go here then read as released for the whole of the next frame, and as held until it starts.
    gState.queue.emplace_back([] { gState.released.merge(std::exchange(gState.held, {})); });
}
bool WasPointerReleased() {
    return gState.pointerReleased;
}
void SetMultiTouch(bool enabled) {
    gState.router.SetMultiTouch(enabled);
}

bool Deliver(Node& node, UiEvent event, const Pointer& pointer) {
    // Chosen first: a listener that hides the node does not keep the event from the node's other listeners.
    std::vector<Ref<Component>> listeners = node.Components();
    std::erase_if(listeners, [event](const Ref<Component>& component) { return !component->ListensFor(event); });
    for (Component* listener : listeners) listener->Receive(event, pointer);
    return !listeners.empty();
}

// The search starts at the hit itself and climbs. A null hit gives null.
Ref<Node> FindListener(Node* hit, UiEvent event) {
    for (Node* node = hit; node; node = node->Parent()) {
        for (const Component* component : node->Components()) {
            if (component->ListensFor(event)) return node;
        }
    }
    return nullptr;
}

void PushPointerDown(Vec2 position, int id) {
    gState.queue.emplace_back([position, id] { gState.router.Press(id, position); });
}

void PushPointerMove(Vec2 position, int id) {
    gState.queue.emplace_back([position, id] { gState.router.Move(id, position); });
}

void PushPointerUp(Vec2 position, int id) {
    gState.queue.emplace_back([position, id] {
        // Set before the router runs, so listeners to the release already see it. It is set even
        // when the router ignores a pointer whose press it never took.
        gState.pointerReleased = true;
        gState.router.Release(id, position);
    });
}

void PushWheel(Vec2 notches) {
    gState.queue.emplace_back([notches] { gState.router.Scroll(notches); });
}

void PushKey(Key key, bool down) {
    gState.queue.emplace_back([key, down] { HandleKey(key, down); });
}

void PushText(std::string_view text) {
    // The closure owns a copy, since the caller's view may be gone by the next frame.
    gState.queue.emplace_back([text = std::string(text)] {
        if (TextInput* input = TextInput::Focused(); input && !gState.keySwallower) input->Insert(text);
    });
}

void PushComposition(std::string_view text) {
    gState.queue.emplace_back([text = std::string(text)] {
        if (TextInput* input = TextInput::Focused(); input && !gState.keySwallower) input->SetComposition(text);
    });
}

void BeginFrame() {
    gState.pressed.clear();
    gState.released.clear();
    gState.pointerReleased = false;
    // The queue is swapped out first, so input pushed by a handler waits for the next frame and
    // cannot disturb this loop. A key that goes down and up within one batch reads as both pressed
    // and released, but not as held.
    for (const auto& handle : std::exchange(gState.queue, {})) handle();
    gState.router.SendToSelected(UiEvent::UpdateSelected);
}

void Reset() {
    // Besides the keys, this drops queued input, open presses and the selection, and turns
    // multi-touch back on.
    gState = {};
}

}  // namespace gf::Input
