/*
 * Keeps a list of plain handler pointers per event type, in order of registration; a handler must
 * be removed before it dies.
 */
#include "combat/engine/units/EventComponent.h"

#include <algorithm>

namespace gf::Brav::Combat {

void EventComponent::AddListener(EventTriggerType eventType, IEventHandler& handler) {
    auto& handlers = mListen[eventType];
    if (std::ranges::find(handlers, &handler) == handlers.end()) {
        handlers.push_back(&handler);
    }
}

void EventComponent::RemoveListener(EventTriggerType eventType, IEventHandler& handler) {
    std::erase(mListen[eventType], &handler);
}

void EventComponent::RemoveAllListener(IEventHandler& handler) {
    for (auto& [eventType, handlers] : mListen) {
        std::erase(handlers, &handler);
    }
}

void EventComponent::TriggerEvent(EventTriggerType eventType) {
    const auto& handlers = mListen[eventType];
    // Walks a reversed copy, since a handler may change the live list while it runs. One that is
    // added meanwhile waits for the next trigger.
    for (IEventHandler* handler : std::vector(handlers.rbegin(), handlers.rend())) {
        if (std::ranges::find(handlers, handler) != handlers.end()) {
            handler->EventHandler(eventType);
        }
    }
}

}  // namespace gf::Brav::Combat
