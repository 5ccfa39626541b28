/*
 * Plays an HTTP server on the loopback address that answers a set number of requests on each
 * connection and then resets it. One thread accepts, and each connection gets a thread of its own.
 * All of them poll with a short timeout, so they soon see the flag that the destructor sets.
 */
#include "support/ResettingPeer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <string_view>

namespace gf {
namespace {

constexpr int kPollMilliseconds = 20;
// Content-Length is the 10 characters of {"code":0}, so a client knows where the answer ends while
// the connection stays open.
constexpr std::string_view kAnswer =
    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 10\r\n\r\n{\"code\":0}";

bool IsReadable(int socket) {
    pollfd waiting{socket, POLLIN, 0};
    return poll(&waiting, 1, kPollMilliseconds) == 1;
}

// Counts the requests that have begun in `seen`; a body of the tests never holds a request line.
int RequestsIn(std::string_view seen) {
    int count = 0;
    for (size_t at = seen.find(" HTTP/1.1\r\n"); at != std::string_view::npos; at = seen.find(" HTTP/1.1\r\n", at + 1))
        ++count;
    return count;
}

}  // namespace

ResettingPeer::ResettingPeer(int answered) : mAnswered(answered), mSocket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system choose a free one, which getsockname then reports for the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(mSocket, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(mSocket, 4), 0);
    getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    mThread = std::thread([this] { Accept(); });
}

ResettingPeer::~ResettingPeer() {
    mIsOver = true;
    // The accepting thread ends first, as it is the one that adds to `mConnections`.
    mThread.join();
    for (std::thread& connection : mConnections) connection.join();
    close(mSocket);
}

void ResettingPeer::Accept() {
    while (!mIsOver) {
        if (!IsReadable(mSocket)) continue;
        const int connection = accept(mSocket, nullptr, nullptr);
        if (connection < 0) continue;
        const std::lock_guard lock(mMutex);
        mConnections.emplace_back([this, connection] { Serve(connection); });
    }
}

void ResettingPeer::Serve(int connection) {
    std::string seen;
    int answers = 0;
    while (!mIsOver) {
        if (!IsReadable(connection)) continue;
        std::array<char, 4096> data{};
        const ssize_t size = recv(connection, data.data(), data.size(), 0);
        if (size <= 0) break;
        // Counts over all data so far, so a request line split between two reads is counted once,
        // when complete.
        const int before = RequestsIn(seen);
        seen.append(data.data(), static_cast<size_t>(size));
        const int begun = RequestsIn(seen);
        requests += begun - before;
        // With one answer allowed, the first request gets it; the second makes 2 > 1 and ends the
        // connection unanswered.
        if (begun > mAnswered) break;
        for (; answers < begun; ++answers) (void)send(connection, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
    }
    // Lingering for 0 seconds makes close send a reset instead of an orderly end.
    const linger abort{1, 0};
    setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close(connection);
}

}  // namespace gf
