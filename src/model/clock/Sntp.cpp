#include "model/clock/Sntp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <random>
#include <utility>

#include "engine/core/BuildInfo.h"

namespace gf::Sntp {
namespace {

constexpr const char* kDefaultPort = "123";
constexpr size_t kPacketSize = 48;
constexpr size_t kOriginateTimeOffset = 24;
constexpr size_t kTransmitTimeOffset = 40;
constexpr uint8_t kVersion3ClientHeader = 0x1B;
constexpr int kServerMode = 4;
constexpr int kLeapUnsynchronised = 3;
constexpr int kMaxStratum = 15;
constexpr int64_t kMillisecondsFrom1900To1970 = int64_t{25567} * 24 * 60 * 60 * 1000;
constexpr uint64_t kEraSeconds = uint64_t{1} << 32;
constexpr uint64_t kFirstEraBit = uint64_t{1} << 31;
// No build is played for longer than this; a later answer is garbage.
constexpr int64_t kLongestPlausibleUse = int64_t{20} * 366 * 24 * 60 * 60 * 1000;

uint64_t ReadBigEndian(std::span<const uint8_t> bytes) {
    uint64_t value = 0;
    for (const uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

std::pair<std::string, std::string> SplitHostAndPort(const std::string& server) {
    if (const size_t close = server.find(']'); server.starts_with('[') && close != std::string::npos)
        return {server.substr(1, close - 1), close + 2 < server.size() ? server.substr(close + 2) : kDefaultPort};
    // More than one colon is a bare IPv6 address.
    const size_t colon = server.find(':');
    if (colon == std::string::npos || colon != server.rfind(':')) return {server, kDefaultPort};
    return {server.substr(0, colon), server.substr(colon + 1)};
}

using AddressList = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

AddressList Resolve(const std::string& server) {
    const auto [host, port] = SplitHostAndPort(server);
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    // A name in another script is looked up in its ASCII form, as the settings accept it.
    hints.ai_flags = AI_NUMERICSERV | AI_IDN;
    addrinfo* found = nullptr;
    return {getaddrinfo(host.c_str(), port.c_str(), &hints, &found) == 0 ? found : nullptr, freeaddrinfo};
}

// The request's transmit time stamp, which the reply must echo: random bits, which, unlike the time, a forger off the
// path cannot guess.
uint64_t Nonce() {
    std::random_device device;
    uint64_t nonce = 0;
    while (nonce == 0) nonce = uint64_t{device()} << 32 | device();
    return nonce;
}

bool IsReplyTo(std::span<const uint8_t> reply, uint64_t sent) {
    return sent != 0 && reply.size() >= kPacketSize && ReadBigEndian(reply.subspan(kOriginateTimeOffset, 8)) == sent;
}

class UdpSocket {
public:
    explicit UdpSocket(int family) : mHandle(socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
    ~UdpSocket() {
        if (mHandle >= 0) close(mHandle);
    }
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Sends a request and reads the time from the first reply to it, waiting no longer than `timeout` in all.
    std::optional<int64_t> Ask(const addrinfo& peer, std::chrono::milliseconds timeout) {
        const uint64_t nonce = Nonce();
        std::array<uint8_t, kPacketSize> request{kVersion3ClientHeader};
        for (size_t i = 0; i < 8; ++i) request[kTransmitTimeOffset + i] = static_cast<uint8_t>(nonce >> (56 - 8 * i));
        if (connect(mHandle, peer.ai_addr, peer.ai_addrlen) != 0 ||
            send(mHandle, request.data(), request.size(), 0) != std::ssize(request))
            return std::nullopt;

        const auto deadline = std::chrono::steady_clock::now() + timeout;
        // Room for extension fields, so that a longer reply is not cut to look like a short one.
        std::array<uint8_t, 4 * kPacketSize> reply{};
        for (;;) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            pollfd waiting{mHandle, POLLIN, 0};
            if (left <= 0 || poll(&waiting, 1, static_cast<int>(left)) != 1) return std::nullopt;
            const ssize_t received = recv(mHandle, reply.data(), reply.size(), 0);
            if (received < 0) return std::nullopt;
            const auto packet = std::span(reply).first(received);
            if (IsReplyTo(packet, nonce)) return ParseReply(packet, nonce);
        }
    }

private:
    int mHandle;
};

}  // namespace

std::optional<int64_t> ParseReply(std::span<const uint8_t> reply, uint64_t sent) {
    if (!IsReplyTo(reply, sent)) return std::nullopt;
    const int leap = reply[0] >> 6;
    const int mode = reply[0] & 7;
    const int stratum = reply[1];
    if (mode != kServerMode || leap == kLeapUnsynchronised || stratum < 1 || stratum > kMaxStratum) return std::nullopt;

    uint64_t seconds = ReadBigEndian(reply.subspan(kTransmitTimeOffset, 4));
    const uint64_t fraction = ReadBigEndian(reply.subspan(kTransmitTimeOffset + 4, 4));
    if (seconds == 0 && fraction == 0) return std::nullopt;
    // The seconds wrap on 7 February 2036. With the top bit set they count from 1900 (1968 to 2036), without it
    // from that day (2036 to 2104).
    if ((seconds & kFirstEraBit) == 0) seconds += kEraSeconds;
    const int64_t time = static_cast<int64_t>(seconds * 1000 + (fraction * 1000 >> 32)) - kMillisecondsFrom1900To1970;
    const int64_t earliest = BuildInfo::BuildTime();
    if (time < earliest || time > earliest + kLongestPlausibleUse) return std::nullopt;
    return time;
}

std::optional<int64_t> Query(const std::string& server, std::chrono::milliseconds timeout) {
    const AddressList address = Resolve(server);
    if (!address) return std::nullopt;
    return UdpSocket(address->ai_family).Ask(*address, timeout);
}

}  // namespace gf::Sntp
