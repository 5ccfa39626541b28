#pragma once

#include "services/external/InProcessServer.h"

namespace gf {

// The game server for a player without one.
//
// Each code of assets/Services/GiftCodes.csv works once. The lottery is always open and never gives a real prize, so
// no address is kept. Feedback goes into a file in the data folder. It has no opponents, so the game makes its own.
class LocalServer final : public InProcessServer {
public:
    std::string Answer(std::string_view path, std::string_view body) override;
};

}  // namespace gf
