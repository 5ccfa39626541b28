/*
 * Forwards a node's UI events to delegates that other code can bind. GetListener finds or adds the
 * component, Awake ties each event to its delegate, and Relay raises the delegate before it may
 * pass the event on.
 */
#include "framework/widgets/EventTriggerListener.h"

#include "engine/data/Fields.h"
#include "framework/core/EngineHelper.h"
#include "framework/core/TutorialGate.h"

namespace gf {

Ref<EventTriggerListener> EventTriggerListener::GetListener(Node& node) {
    // The node is activated even when it already has a listener. One that is not running is passed
    // over, and another is added.
    node.SetActive(true);
    for (const Ref<Component>& component : node.Components()) {
        auto* const listener = dynamic_cast<EventTriggerListener*>(component.Get());
        if (listener && listener->IsRunning()) return listener;
    }
    return node.AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, enablePass);
}

void EventTriggerListener::Awake() {
    Relay(UiEvent::Enter, onEnter, true);
    Relay(UiEvent::Exit, onExit, true);
    Relay(UiEvent::Down, onDown, true);
    Relay(UiEvent::Up, onUp, true);
    Relay(UiEvent::Click, onClick, true);
    Relay(UiEvent::BeginDrag, onBeginDrag, true);
    Relay(UiEvent::Drag, onDrag, true);
    Relay(UiEvent::EndDrag, onEndDrag, true);
    Relay(UiEvent::Drop, onDrop, true);
    Relay(UiEvent::Scroll, onScroll, true);
    // From here on the events stay with this node, whatever enablePass says.
    Relay(UiEvent::PrepareDrag, onInitializePotentialDrag, false);
    Relay(UiEvent::UpdateSelected, onUpdateSelected, false);
    Relay(UiEvent::Select, onSelect, false);
    Relay(UiEvent::Deselect, onDeselect, false);
    Relay(UiEvent::Move, onMove, false);
    Relay(UiEvent::Submit, onSubmit, false);
    Relay(UiEvent::Cancel, onCancel, false);
}

void EventTriggerListener::Relay(UiEvent event, const UIDelegate& handlers, bool passOn) {
    // The delegate is captured by reference, so handlers bound after Awake are seen too; it must
    // live as long as the listener, as a member does.
    Listen(event, [this, event, &handlers, passOn](const Pointer& pointer) {
        handlers.Raise(GetNode(), pointer);
        // Tested after the handlers have run, so a handler that changes enablePass or the gate
        // affects this same event.
        if (passOn && enablePass && !TutorialGate::AreTouchesBlocked()) EngineHelper::PassEvent(pointer, event);
    });
}

}  // namespace gf
