#pragma once

#include "combat/engine/CombatTypes.h"
#include "combat/engine/core/Component.h"

#include <map>
#include <vector>

namespace gf::Brav::Combat {

class IEventHandler {
public:
    virtual void EventHandler(EventTriggerType eventType) = 0;

protected:
    ~IEventHandler() = default;
};

// A unit's own event bus, which its buffs and talents listen to.
class EventComponent : public Component {
public:
    // A handler is registered once per event, however often it is added.
    void AddListener(EventTriggerType eventType, IEventHandler& handler);
    void RemoveAllListener(IEventHandler& handler);
    // Calls the handlers from the last registered to the first, skipping those removed meanwhile.
    void TriggerEvent(EventTriggerType eventType);

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void RemoveListener(EventTriggerType eventType, IEventHandler& handler);

private:
    std::map<EventTriggerType, std::vector<IEventHandler*>> mListen;
};

}  // namespace gf::Brav::Combat
