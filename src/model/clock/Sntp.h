#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// A minimal SNTP client (RFC 4330). Times are milliseconds since 1970 UTC.
namespace gf::Sntp {

// The transmit time of a reply to the request whose transmit time stamp was `sent`; none unless the reply echoes it as
// its originate time stamp, comes from a server that knows the time, and the time lies between the build and twenty
// years after it.
std::optional<int64_t> ParseReply(std::span<const uint8_t> reply, uint64_t sent);

// Asks "host", "host:port" or "[v6 address]:port". Blocks, and touches nothing shared. A packet that answers no request
// of this query, as another's reply or a forged one, is passed over as if it had not come.
std::optional<int64_t> Query(const std::string& server, std::chrono::milliseconds timeout);

}  // namespace gf::Sntp
