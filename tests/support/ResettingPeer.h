#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gf {

// A server on the loopback interface that keeps each connection open for `answered` requests, answering each with a
// small JSON object, and meets the next request on it with a TCP reset: what a server does when it drops a kept-alive
// connection, or dies while the request is on its way.
class ResettingPeer {
public:
    explicit ResettingPeer(int answered = 0);
    ResettingPeer(const ResettingPeer&) = delete;
    ResettingPeer& operator=(const ResettingPeer&) = delete;
    ~ResettingPeer();

    // "http://127.0.0.1:PORT/".
    std::string url;
    // The requests that reached it, those that were reset included.
    std::atomic<int> requests = 0;

private:
    void Accept();
    void Serve(int connection);

    const int mAnswered;
    int mSocket = -1;
    std::atomic<bool> mIsOver = false;
    std::mutex mMutex;
    std::vector<std::thread> mConnections;
    std::thread mThread;
};

}  // namespace gf
