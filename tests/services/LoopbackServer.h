#pragma once

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

#include "framework/Config.h"

namespace gf {

// Stands in for the game server while it exists. `serve` answers every request, on another thread.
class LoopbackServer {
public:
    explicit LoopbackServer(const httplib::Server::Handler& serve) {
        mServer.Post(".*", serve).Get(".*", serve).set_keep_alive_max_count(1);
        Config::HTTP_URL = fmt::format("http://127.0.0.1:{}/", mServer.bind_to_any_port("127.0.0.1"));
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        while (!mServer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        Stop();
        Config::HTTP_URL.clear();
    }

    // Connections are refused from then on.
    void Stop() {
        mServer.stop();
        if (mThread.joinable()) mThread.join();
    }

private:
    httplib::Server mServer;
    std::thread mThread;
};

}  // namespace gf
