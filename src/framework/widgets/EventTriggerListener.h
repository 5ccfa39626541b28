#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace gf {

// Relays every pointer, drag and selection event of its node, and can pass the pointer's on to the node beneath.
// This is how the tutorial learns that a highlighted control was used while that control still does its work.
class EventTriggerListener : public Component {
public:
    // Given the listener's node and the event.
    using UIDelegate = Signal<Node&, const Pointer&>;

    // Activates the node and answers its running listener, adding one if need be.
    static Ref<EventTriggerListener> GetListener(Node& node);

    void Describe(Fields& fields) override;

    UIDelegate onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onDrop, onScroll;
    // These are never passed on.
    UIDelegate onInitializePotentialDrag, onUpdateSelected, onSelect, onDeselect, onMove, onSubmit, onCancel;
    bool enablePass = false;

protected:
    void Awake() override;

private:
    void Relay(UiEvent event, const UIDelegate& handlers, bool passOn);
};

}  // namespace gf
