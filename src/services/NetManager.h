#pragma once

#include <functional>
#include <string>

#include "engine/data/JsonForm.h"
#include "framework/core/CustomBehaviour.h"

namespace gf {

// JSON over HTTP. Without a server address, the in-process server answers and nothing leaves the machine.
//
// Every request ends in exactly one of its callbacks, in a later frame, whatever the time scale. Either may be empty.
// Requests cannot be cancelled and outlive scenes, so a dialog wraps its callbacks in WhileAlive.
class NetManager : public CustomBehaviour {
public:
    using Success = std::function<void(const Json& reply)>;
    using Failure = std::function<void(const std::string& error)>;

    static inline Ref<NetManager> Instance;
    // Seconds of real time.
    static inline int Timeout = 10;

    // Succeeds only with a JSON object.
    void Post(std::string url, Json body, Success success, Failure fail);
    static Routine _Post(std::string url, Json body, Success success, Failure fail);

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    static Routine _Get(std::string url, Success success, Failure fail);
    // Succeeds with any JSON value but null.
    void Get(std::string url, Success success, Failure fail);

protected:
    void Awake() override;
};

}  // namespace gf
