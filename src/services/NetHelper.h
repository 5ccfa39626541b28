#pragma once

#include <string>
#include <vector>

namespace gf::NetHelper {

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
// The addresses of this machine's own host name, in the resolver's order. Blocks while it resolves.
std::vector<std::string> GetAddressIPs();

}  // namespace gf::NetHelper
