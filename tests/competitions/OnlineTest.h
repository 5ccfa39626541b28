#pragma once

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/data/JsonForm.h"
#include "services/LoopbackServer.h"
#include "support/ScreenTest.h"

namespace gf {

// A player in the village whose requests go to a server on the loopback interface.
class OnlineTest : public ScreenTest {
protected:
    // Until it is given a reply, a path answers with an error.
    void ReplyTo(const std::string& path, const Json& reply) {
        const std::lock_guard lock(mMutex);
        mReplies[path] = reply.dump();
    }

    std::vector<Json> RequestsTo(const std::string& path) {
        const std::lock_guard lock(mMutex);
        return mRequests[path];
    }

    // Steps frames no faster than real time, so that the game's time-outs do not outrun the server.
    static ::testing::AssertionResult AwaitServer(const std::function<bool()>& condition) {
        constexpr int kFrames = 1500;
        return RepeatUntil(condition, kFrames, [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            StepFrames();
        });
    }

private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mMutex);
        mRequests[request.path].push_back(Json::parse(request.body));
        response.status = mReplies.contains(request.path) ? 200 : 500;
        if (response.status == 200) response.set_content(mReplies[request.path], "application/json");
    }

    std::mutex mMutex;
    std::map<std::string, std::string> mReplies;
    std::map<std::string, std::vector<Json>> mRequests;
    LoopbackServer mServer{[this](const auto& request, auto& response) { Serve(request, response); }};
};

}  // namespace gf
