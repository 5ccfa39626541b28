#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Time.h"
#include "framework/core/CommonEventType.h"
#include "model/Presenter.h"
#include "model/clock/Sntp.h"
#include "model/clock/WorldTimeManager.h"
#include "support/EngineTest.h"

namespace gf {
namespace {

using namespace std::chrono_literals;
using Packet = std::vector<uint8_t>;

constexpr int64_t kHourMs = 3'600'000, kDayMs = 24 * kHourMs, kYearMs = 365 * kDayMs;

Packet Reply(int64_t time, uint8_t header = 0x1C, uint8_t stratum = 2) {
    Packet packet(48);
    packet[0] = header;
    packet[1] = stratum;
    const uint64_t stamp = uint64_t(time / 1000 + 2'208'988'800) << 32 | (uint64_t(time % 1000) << 32) / 1000;
    for (int i = 0; i < 8; ++i) packet[40 + i] = static_cast<uint8_t>(stamp >> (56 - 8 * i));
    return packet;
}

// A time server on the loopback interface that says what the test tells it to, when the test tells it to.
class TimeServer {
public:
    TimeServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(mSocket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size);
        name = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    }
    ~TimeServer() { close(mSocket); }

    bool AwaitRequest() const {
        pollfd waiting{mSocket, POLLIN, 0};
        return poll(&waiting, 1, 8000) == 1;
    }

    // Answers the oldest request, waiting for it if need be.
    void Answer(const Packet& reply) {
        ASSERT_TRUE(AwaitRequest());
        Packet request(64);
        sockaddr client{};
        socklen_t size = sizeof client;
        request.resize(recvfrom(mSocket, request.data(), request.size(), 0, &client, &size));
        Packet expected(48);
        expected[0] = 0x1B;
        EXPECT_EQ(request, expected);
        sendto(mSocket, reply.data(), reply.size(), 0, &client, size);
    }

    std::string name;

private:
    int mSocket = socket(AF_INET, SOCK_DGRAM, 0);
};

// Needs nothing of the model but the clock, so that it also builds alone under ThreadSanitizer.
class ClockTest : public EngineTest, private Presenter {
protected:
    ClockTest() {
        WorldTimeManager::SetTimeServers({mServers[0].name, mServers[1].name, mServers[2].name});
        Presenter::Install(this);
        Launch();
    }
    ~ClockTest() override {
        Presenter::Install(nullptr);
        WorldTimeManager::SetTimeServers({});
    }

    void Launch() {
        Time::SetWallClock([this] { return mNow; });
        Node::Create("Clock")->AddComponent<WorldTimeManager>();
        Engine::Step(0);
    }

    void Play(int seconds) {
        for (; seconds > 0; --seconds) {
            mNow += 1000;
            for (int frame = 0; frame < 16; ++frame) Engine::Step(1.0f / 16);
        }
    }

    void ShowNotice(const std::string& text, std::function<void()> onConfirm) override {
        mNotice = text;
        mConfirm = std::move(onConfirm);
    }

    static WorldTimeManager& Clock() { return *WorldTimeManager::Instance; }
    int64_t Offset() const { return Clock().TimestampNow() - mNow; }

    void Query() {
        mResult.reset();
        Clock().StartRoutine(Clock().GetWorldTime([this](int64_t time) { mResult = time; }));
    }

    // Lets the threads work while game time stands still, so that no time-out can end the wait.
    static bool Await(const std::function<bool()>& condition, std::chrono::milliseconds patience = 8s) {
        for (auto waited = 0ms; waited < patience && !condition(); ++waited) {
            std::this_thread::sleep_for(1ms);
            Engine::Step(0);
        }
        return condition();
    }

    bool AwaitResult() {
        return Await([this] { return mResult.has_value(); });
    }

    std::array<TimeServer, 3> mServers;
    std::optional<int64_t> mResult;
    int64_t mNow = 1'893'981'600'000;
    std::string mNotice;
    std::function<void()> mConfirm;
};

TEST(SntpTest, AcceptsOnlyASynchronisedServersReply) {
    constexpr int64_t kTime = 1'893'981'600'500;
    EXPECT_EQ(Sntp::ParseReply(Reply(kTime)), kTime);
    Packet cutShort = Reply(kTime);
    cutShort.pop_back();
    for (const Packet& bad : {cutShort, Reply(kTime, 0x1B), Reply(kTime, 0xDC), Reply(kTime, 0x1C, 0),
                              Reply(kTime, 0x1C, 16), Reply(-2'208'988'800'000)})
        EXPECT_EQ(Sntp::ParseReply(bad), std::nullopt);
}

TEST(SntpTest, ReadsBothErasAndRefusesImplausibleTimes) {
    constexpr int64_t kEraTurn = 2'085'978'496'000;
    const int64_t built = BuildInfo::BuildTime();
    for (const int64_t time : {built + 500, kEraTurn - 500, kEraTurn + 500, kEraTurn + 4 * kYearMs})
        EXPECT_EQ(Sntp::ParseReply(Reply(time)), time) << time;
    for (const int64_t time : {int64_t{631'152'000'000}, built - kDayMs, built + 25 * kYearMs})
        EXPECT_EQ(Sntp::ParseReply(Reply(time)), std::nullopt) << time;
}

TEST_F(ClockTest, AnAnswerCountsWhenAnotherServerAgrees) {
    Query();
    EXPECT_FALSE(Clock().IsWorldTimeSafe());
    mServers[0].Answer(Reply(mNow + 10 * kYearMs));
    mServers[1].Answer(Reply(mNow + kHourMs));
    EXPECT_FALSE(Await([] { return Clock().IsWorldTimeSafe(); }, 100ms));
    mServers[2].Answer(Reply(mNow + kHourMs + 2000));
    ASSERT_TRUE(AwaitResult());
    EXPECT_TRUE(Clock().IsWorldTimeSafe());
    EXPECT_EQ(mResult, Clock().TimestampNow());
    EXPECT_NEAR(Offset(), kHourMs, 8000);
}

// As with a single server, or with several of which only one answers.
TEST_F(ClockTest, ALoneAnswerFarFromTheDeviceClockWaitsForTheNextToAgree) {
    WorldTimeManager::SetTimeServers({mServers[0].name});
    for (const int64_t away : {-kDayMs, 300 * kDayMs}) {
        MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
        Query();
        mServers[0].Answer(Reply(mNow + away));
        ASSERT_TRUE(AwaitResult());
        EXPECT_NEAR(Offset(), away, 8000);
    }

    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
    for (const int64_t away : {10 * kYearMs, 2 * kYearMs, 2 * kYearMs + 1000}) {
        Query();
        mServers[0].Answer(Reply(mNow + away));
        ASSERT_TRUE(AwaitResult());
        EXPECT_EQ(Clock().IsWorldTimeSafe(), away != 10 * kYearMs && away != 2 * kYearMs) << away;
    }
    EXPECT_NEAR(Offset(), 2 * kYearMs, 8000);
}

TEST_F(ClockTest, SmallDriftIsIgnoredAndEveryFocusGainAsksAgain) {
    WorldTimeManager::SetTimeServers({mServers[0].name});
    Clock().Init();
    Play(1);
    mServers[0].Answer(Reply(mNow + 20'000));
    ASSERT_TRUE(Await([] { return Clock().IsWorldTimeSafe(); }));
    EXPECT_EQ(Offset(), 0);

    Engine::Step(0);
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
    EXPECT_FALSE(Clock().IsWorldTimeSafe());
    Play(1);
    mServers[0].Answer(Reply(mNow - 60'000));
    ASSERT_TRUE(Await([] { return Clock().IsWorldTimeSafe(); }));
    EXPECT_LE(Offset(), -60'000);
}

TEST_F(ClockTest, SilentServersTimeOutAndTheirLateAnswersCountForNothing) {
    Query();
    // Or a slow thread's request could arrive after that of the next query.
    for (const TimeServer& server : mServers) ASSERT_TRUE(server.AwaitRequest());
    Play(9);
    EXPECT_FALSE(mResult);
    Play(1);
    EXPECT_EQ(mResult, 0);

    Query();
    for (TimeServer& server : mServers) server.Answer(Reply(mNow + kDayMs));
    EXPECT_FALSE(Await([this] { return mResult || Clock().IsWorldTimeSafe(); }, 100ms));
}

TEST_F(ClockTest, StartUpAsksThePlayerToRetryUntilAServerAnswers) {
    Clock().StartRoutine(Clock().UpdateWorldTime());
    for (TimeServer& server : mServers) server.Answer(Reply(mNow, 0x1C, 0));
    ASSERT_TRUE(Await([this] { return mConfirm != nullptr; }));
    EXPECT_EQ(std::exchange(mNotice, ""), "连接超时，请检查网络后重试");

    mConfirm();
    Engine::Step(0);
    for (TimeServer& server : mServers) server.Answer(Reply(mNow, 0x1C, 0));
    ASSERT_TRUE(Await([this] { return !mNotice.empty(); }));
    mNotice.clear();

    // The retry timer asks again behind the notice. Confirming waits for that query instead of giving up at once.
    Clock().Init();
    Play(1);
    mConfirm();
    Engine::Step(0);
    mServers[2].Answer(Reply(mNow));
    mServers[1].Answer(Reply(mNow));
    EXPECT_TRUE(Await([] { return Clock().IsWorldTimeSafe(); }));
    EXPECT_EQ(mNotice, "");
}

int RunningThreads() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    }
    return -1;
}

TEST_F(ClockTest, ManySilentServersAreAskedAFewAtATime) {
    WorldTimeManager::SetTimeServers(std::vector<std::string>(300, mServers[0].name));
    const int before = RunningThreads();
    Query();
    for (int frame = 0; frame < 50; ++frame) {
        std::this_thread::sleep_for(2ms);
        Engine::Step(0);
    }
    EXPECT_LE(RunningThreads(), before + 8);
    EXPECT_GT(RunningThreads(), before);
    Play(10);
    EXPECT_EQ(mResult, 0);
}

TEST_F(ClockTest, QuittingDoesNotWaitForAQuery) {
    Query();
    const auto start = std::chrono::steady_clock::now();
    Engine::Reset();
    Launch();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s) << "the threads give up after 9 s";
    mServers[0].Answer(Reply(mNow + kDayMs));
    EXPECT_FALSE(Await([this] { return mResult || Clock().IsWorldTimeSafe(); }, 100ms));
}

}  // namespace
}  // namespace gf
