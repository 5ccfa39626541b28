/*
 * Sends requests through Http to a local httplib server that the fixture runs on its own thread.
 * Send hands over a request, and PollUntil keeps calling Http::Poll until few enough are pending,
 * while the callbacks put replies in mReplies. The server's paths give the tests an echo,
 * redirects, an error, a large body and a reply that does not come.
 */
#include "engine/platform/Http.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

#include "support/ResettingPeer.h"

namespace gf {
namespace {

using namespace std::chrono_literals;

class HttpTest : public ::testing::Test {
protected:
    HttpTest() {
        using httplib::Request, httplib::Response;
        mServer.Post("/echo", [this](const Request& request, Response& reply) {
            ++mEchoes;
            reply.body = request.get_header_value("Content-Type") + "|" + request.body;
        });
        // Counts GETs too, because clients commonly turn a POST redirected with 301, 302 or 303
        // into a GET, and mEchoes would otherwise miss a redirect that was followed.
        mServer.Get("/echo", [this](const Request&, Response&) { ++mEchoes; });
        for (const int status : {301, 302, 303, 307, 308}) {
            mServer.Post(fmt::format("/moved/{}", status), [this, status](const Request&, Response& reply) {
                reply.set_redirect(mBase + "/echo", status);
            });
        }
        mServer.Get("/refused", [](const Request&, Response& reply) {
            reply.status = 503;
            reply.body = "later";
        });
        mServer.Get("/huge", [](const Request&, Response& reply) { reply.body.assign(9 << 20, 'x'); });
        mServer.Get("/silent", [over = mTestOver.get_future().share()](const Request&, Response&) { over.wait(); });
        mBase = "http://127.0.0.1:" + std::to_string(mServer.bind_to_any_port("127.0.0.1"));
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        while (!mServer.is_running()) std::this_thread::sleep_for(1ms);
    }

    ~HttpTest() override {
        // Comes first, because a handler waiting in /silent holds a server thread, and the join
        // below could not end before that handler returns.
        mTestOver.set_value();
        Http::Reset();
        mServer.stop();
        mThread.join();
    }

    void Send(Http::Request request) {
        Http::Send(std::move(request), [this](const Http::Response& reply) { mReplies.push_back(reply); });
    }

    // Stops at pending or fewer, so a test can leave a request open: PollUntil(1) returns while
    // /silent still waits.
    static void PollUntil(int pending) {
        for (; Http::PendingCount() > pending; std::this_thread::sleep_for(1ms)) Http::Poll();
    }

    std::promise<void> mTestOver;
    httplib::Server mServer;
    std::thread mThread;
    std::string mBase;
    std::vector<Http::Response> mReplies;
    // Atomic, since the handlers run on the server's threads while the test reads it.
    std::atomic<int> mEchoes = 0;
};

TEST_F(HttpTest, RepliesArriveOnceEachAndASilentServerHoldsNoneUp) {
    Send({mBase + "/silent"});
    for (int i = 0; i < 3; ++i) Send({mBase + "/echo", "金羽", {"Content-Type: text/plain"}});
    EXPECT_TRUE(mReplies.empty());
    PollUntil(1);
    ASSERT_EQ(mReplies.size(), 3u);
    for (const Http::Response& reply : mReplies) {
        EXPECT_TRUE(reply.IsOk()) << reply.error;
        EXPECT_EQ(reply.body, "text/plain|金羽");
    }
}

TEST_F(HttpTest, EveryFailureIsOneReplyWithAnError) {
    // No size limit is given for /huge, so its 9 << 20 = 9,437,184 bytes must exceed the default
    // one. /silent ends only by the 0.05f limit, as its handler waits for the teardown.
    const Http::Request requests[] = {{mBase + "/refused"},    {mBase + "/huge"},    {mBase + "/silent", {}, {}, 0.05f},
                                      {"http://127.0.0.1:1/"}, {"file:///dev/null"}, {""}};
    for (const Http::Request& request : requests) {
        mReplies.clear();
        Send(request);
        PollUntil(0);
        ASSERT_EQ(mReplies.size(), 1u) << request.url;
        EXPECT_FALSE(mReplies[0].IsOk()) << request.url;
        if (&request == &requests[0]) {
            EXPECT_EQ(mReplies[0].status, 503);
            EXPECT_EQ(mReplies[0].body, "later");
        }
    }
}

TEST_F(HttpTest, NoRedirectIsFollowed) {
    for (const int status : {301, 302, 303, 307, 308}) {
        mReplies.clear();
        Send({fmt::format("{}/moved/{}", mBase, status), "地址"});
        PollUntil(0);
        ASSERT_EQ(mReplies.size(), 1u);
        EXPECT_FALSE(mReplies[0].IsOk()) << status;
        EXPECT_EQ(mReplies[0].status, status);
    }
    EXPECT_EQ(mEchoes, 0);
}

TEST_F(HttpTest, EachRequestSetsItsLargestReply) {
    for (const size_t largest : {100, 200}) {
        // The echo adds a content type and a bar to the 100 bytes, so the reply has at least 101:
        // over the first limit, under the second.
        Send({.url = mBase + "/echo", .body = std::string(100, 'x'), .largestReply = largest});
        PollUntil(0);
    }
    ASSERT_EQ(mReplies.size(), 2u);
    EXPECT_FALSE(mReplies[0].IsOk());
    EXPECT_TRUE(mReplies[1].IsOk()) << mReplies[1].error;
}

// A server may have acted on a request that it answered with a reset: a form sent again would grant or spend twice.
TEST_F(HttpTest, AFormIsNeverSentAgainOnItsOwn) {
    const ResettingPeer peer(1);
    for (int i = 0; i < 2; ++i) {
        Send({peer.url, "兑换"});
        PollUntil(0);
    }
    // One request for each form; a form sent again would make three.
    EXPECT_EQ(peer.requests, 2);
    ASSERT_EQ(mReplies.size(), 2u);
    for (const Http::Response& reply : mReplies) EXPECT_TRUE(reply.IsOk()) << reply.error;
}

TEST_F(HttpTest, ACallbackMaySendAgain) {
    // Sends from inside a callback, so Http::Poll must bear a new request while it delivers. The
    // first reply is not recorded, which leaves one in mReplies.
    Http::Send({mBase + "/refused"}, [this](const Http::Response&) { Send({mBase + "/echo", "again"}); });
    PollUntil(0);
    ASSERT_EQ(mReplies.size(), 1u);
    EXPECT_TRUE(mReplies[0].body.ends_with("again"));
}

}  // namespace
}  // namespace gf
