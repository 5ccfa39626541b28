#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace gf {

// A list of listeners. They may add and remove listeners, or destroy the signal, while it is raised: one added
// meanwhile waits for the next raise and one removed is skipped. A failing listener is reported and the rest go on.
template <typename... Args>
class Signal {
public:
    using Token = int;  // Never 0.

    Token Add(std::function<void(Args...)> listener) {
        mListeners.push_back(std::make_shared<Listener>(Listener{++mLastToken, std::move(listener)}));
        return mLastToken;
    }

    void Remove(Token token) {
        std::erase_if(mListeners, [token](const auto& entry) { return entry->removed = entry->token == token; });
    }

    bool IsEmpty() const { return mListeners.empty(); }

    void Raise(Args... args) const {
        for (const auto& entry : decltype(mListeners)(mListeners)) {
            if (!entry->removed) Guarded("listener: ", [&] { entry->call(args...); });
        }
    }

private:
    struct Listener {
        Token token;
        std::function<void(Args...)> call;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Listener>> mListeners;
    Token mLastToken = 0;
};

}  // namespace gf
