#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace gf {

class Component;

// A field that calls the handlers named in a layout (`click="ButtonClick close; #hub.Refresh"`), and then the
// listeners added by code.
class Event {
public:
    struct Binding {
        Ref<Component> target;
        std::string handler;
        std::string text;
    };

    // `flag` reaches the handlers that take a bool. A failing handler is reported and the rest go on.
    void Raise(bool flag = false) const;

    Signal<>::Token Add(std::function<void()> listener) { return mListeners.Add(std::move(listener)); }

    std::vector<Binding>& Bindings() { return mBindings; }
    const std::vector<Binding>& Bindings() const { return mBindings; }

private:
    std::vector<Binding> mBindings;
    Signal<> mListeners;
};

}  // namespace gf
