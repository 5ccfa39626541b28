#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// HTTP and HTTPS without blocking the frame. Nothing is set up until the first request.
namespace gf::Http {

struct Request {
    std::string url;
    // With a body the request is a POST, sent once on a connection of its own; otherwise a GET.
    std::optional<std::string> body;
    // Whole lines: "Content-Type: application/json".
    std::vector<std::string> headers;
    // Real time, for the whole transfer.
    float timeoutSeconds = 10;
    // A longer reply fails as a whole.
    size_t largestReply = 8 << 20;
};

struct Response {
    // 0 when no reply came.
    int status = 0;
    std::string body;
    // Why it failed: no connection, a time-out, a reply above the request's limit, or a status of 300 and above:
    // redirects are never followed.
    std::string error;

    bool IsOk() const { return error.empty(); }
};

// `done` is called exactly once, from a later Poll, whatever the time scale. There is no cancelling.
void Send(Request request, std::function<void(const Response&)> done);
int PendingCount();

// For the engine's loop. Reset drops the pending requests without calling back.
void Poll();
void Reset();

}  // namespace gf::Http
