#pragma once

#include <string>
#include <vector>

namespace gf::NetHelper {

// Part of the services' surface, kept for completeness: nothing in the game calls it.

// The addresses of this machine's own host name, in the resolver's order. Blocks while it resolves.
std::vector<std::string> GetAddressIPs();

}  // namespace gf::NetHelper
