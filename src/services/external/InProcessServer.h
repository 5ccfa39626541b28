#pragma once

#include <string>
#include <string_view>

namespace gf {

// Takes the game server's place when no address is set.
class InProcessServer {
public:
    virtual ~InProcessServer() = default;

    // The JSON reply to a JSON request. Throws where a server would answer with an HTTP error.
    virtual std::string Answer(std::string_view path, std::string_view body) = 0;
};

}  // namespace gf
