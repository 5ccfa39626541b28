#include "engine/scene/Event.h"

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace gf {

void Event::Raise(bool flag) const {
    // A handler may replace or free the record that holds this event.
    const Event self = *this;
    for (const Binding& binding : self.mBindings) {
        if (!binding.target) continue;
        Guarded(binding.handler + ": ", [&] {
            const Fields fields = Fields::Of(*binding.target);
            const Handler* handler = fields.FindHandler(binding.handler);
            if (!handler) throw std::logic_error("no such handler on " + binding.target->ClassName());
            (*handler)({binding.text, flag});
        });
    }
    self.mListeners.Raise();
}

}  // namespace gf
