#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// A minimal SNTP client (RFC 4330). Times are milliseconds since 1970 UTC.
namespace gf::Sntp {

// The transmit time of a reply; none unless it comes from a server that knows the time, and the time lies between the
// build and twenty years after it.
std::optional<int64_t> ParseReply(std::span<const uint8_t> reply);

// Asks "host", "host:port" or "[v6 address]:port". Blocks, and touches nothing shared.
std::optional<int64_t> Query(const std::string& server, std::chrono::milliseconds timeout);

}  // namespace gf::Sntp
