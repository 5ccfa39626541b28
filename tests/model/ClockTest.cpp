#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "framework/core/CommonEventType.h"
#include "model/Presenter.h"
#include "model/clock/Sntp.h"
#include "model/clock/WorldTimeManager.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace gf {
namespace {

using namespace std::chrono_literals;
using Packet = std::vector<uint8_t>;

constexpr int64_t kHourMs = 3'600'000, kDayMs = 24 * kHourMs, kYearMs = 365 * kDayMs;

constexpr uint64_t kSent = 0x0123'4567'89ab'cdef;

void Put(Packet& packet, size_t at, uint64_t stamp) {
    for (size_t i = 0; i < 8; ++i) packet[at + i] = static_cast<uint8_t>(stamp >> (56 - 8 * i));
}

uint64_t Get(const Packet& packet, size_t at) {
    uint64_t stamp = 0;
    for (size_t i = 0; i < 8; ++i) stamp = stamp << 8 | packet[at + i];
    return stamp;
}

// A reply to the request whose transmit time stamp was `sent`.
Packet Reply(int64_t time, uint8_t header = 0x1C, uint8_t stratum = 2, uint64_t sent = kSent) {
    Packet packet(48);
    packet[0] = header;
    packet[1] = stratum;
    Put(packet, 24, sent);
    Put(packet, 40, uint64_t(time / 1000 + 2'208'988'800) << 32 | (uint64_t(time % 1000) << 32) / 1000);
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

    // Takes the oldest request, waiting for it if need be, and answers the transmit time stamp that it carried: a
    // client's own, never 0.
    uint64_t Receive() {
        EXPECT_TRUE(AwaitRequest());
        Packet request(64);
        mClientSize = sizeof mClient;
        request.resize(
            std::max<ssize_t>(recvfrom(mSocket, request.data(), request.size(), 0, &mClient, &mClientSize), 0));
        EXPECT_EQ(request.size(), 48u);
        if (request.size() != 48) return 0;
        EXPECT_EQ(request[0], 0x1B);
        EXPECT_EQ(Packet(request.begin() + 1, request.begin() + 40), Packet(39));
        const uint64_t sent = Get(request, 40);
        EXPECT_NE(sent, 0u);
        return sent;
    }

    // Sends `reply` to the last client, as an answer to the request that sent `sent`.
    void Send(Packet reply, uint64_t sent) {
        Put(reply, 24, sent);
        sendto(mSocket, reply.data(), reply.size(), 0, &mClient, mClientSize);
    }

    // Answers the oldest request, as a server does.
    void Answer(const Packet& reply) { Send(reply, Receive()); }

    std::string name;

private:
    int mSocket = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr mClient{};
    socklen_t mClientSize = 0;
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

TEST(SntpTest, AcceptsOnlyASynchronisedServersReplyToOurRequest) {
    constexpr int64_t kTime = 1'893'981'600'500;
    EXPECT_EQ(Sntp::ParseReply(Reply(kTime), kSent), kTime);
    Packet cutShort = Reply(kTime);
    cutShort.pop_back();
    for (const Packet& bad :
         {cutShort, Reply(kTime, 0x1B), Reply(kTime, 0xDC), Reply(kTime, 0x1C, 0), Reply(kTime, 0x1C, 16),
          Reply(-2'208'988'800'000), Reply(kTime, 0x1C, 2, 0), Reply(kTime, 0x1C, 2, kSent + 1)})
        EXPECT_EQ(Sntp::ParseReply(bad, kSent), std::nullopt);
    EXPECT_EQ(Sntp::ParseReply(Reply(kTime, 0x1C, 2, 0), 0), std::nullopt);
}

TEST(SntpTest, ReadsBothErasAndRefusesImplausibleTimes) {
    constexpr int64_t kEraTurn = 2'085'978'496'000;
    const int64_t built = BuildInfo::BuildTime();
    for (const int64_t time : {built + 500, kEraTurn - 500, kEraTurn + 500, kEraTurn + 4 * kYearMs})
        EXPECT_EQ(Sntp::ParseReply(Reply(time), kSent), time) << time;
    for (const int64_t time : {int64_t{631'152'000'000}, built - kDayMs, built + 25 * kYearMs})
        EXPECT_EQ(Sntp::ParseReply(Reply(time), kSent), std::nullopt) << time;
}

std::string Chronyd() {
    const std::string folders = fmt::format("{}:/usr/sbin:/sbin", getenv("PATH") ? getenv("PATH") : "");
    for (const std::string_view folder : Strings::Split(folders, ':')) {
        const std::string path = std::string(folder) + "/chronyd";
        if (!folder.empty() && access(path.c_str(), X_OK) == 0) return path;
    }
    return {};
}

// A UDP port of the loopback interface that nothing uses at the moment.
int FreePort() {
    const int handle = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(handle, reinterpret_cast<sockaddr*>(&address), size), 0) << std::strerror(errno);
    getsockname(handle, reinterpret_cast<sockaddr*>(&address), &size);
    close(handle);
    return ntohs(address.sin_port);
}

// A real server, which answered a request of zero time stamps with an originate time stamp of 0. It serves its own
// clock on the loopback interface and never sets the machine's (-x).
TEST(SntpTest, ARealServerEchoesTheRequest) {
    const std::string chronyd = Chronyd();
    if (chronyd.empty()) GTEST_SKIP() << "chronyd is not installed (Debian package chrony): no real server to ask";
    const TemporaryFolder folder;
    const int port = FreePort();
    const std::string config = folder.Path() + "/chrony.conf";
    std::ofstream(config) << fmt::format(
        "local stratum 8\nport {}\ncmdport 0\nbindaddress 127.0.0.1\nallow 127.0.0.1\npidfile {}/chronyd.pid\n", port,
        folder.Path());
    // As the superuser it would turn into a user that only its package makes; as another it would refuse to run.
    std::vector<std::string> words{chronyd, "-x", "-d", "-f", config};
    if (geteuid() == 0)
        words.insert(words.end(), {"-u", "nobody"});
    else
        words.emplace_back("-U");
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = folder.Path() + "/chronyd.log";
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t server = 0;
    ASSERT_EQ(posix_spawn(&server, chronyd.c_str(), &actions, nullptr, arguments.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    std::optional<int64_t> time;
    const auto start = std::chrono::steady_clock::now();
    while (!time && std::chrono::steady_clock::now() - start < 10s && waitpid(server, nullptr, WNOHANG) == 0)
        time = Sntp::Query(fmt::format("127.0.0.1:{}", port), 500ms);
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    std::ifstream said(log);
    ASSERT_TRUE(time) << std::string(std::istreambuf_iterator<char>(said), {});
    EXPECT_NEAR(static_cast<double>(*time), static_cast<double>(now), 2000);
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

// A reply that does not echo what our request sent answers someone else's, or none: it would have moved the clock by
// an hour. The query waits on for the real one, as it does past a packet from another port.
TEST_F(ClockTest, AReplyThatDoesNotEchoOurRequestIsPassedOver) {
    WorldTimeManager::SetTimeServers({mServers[0].name});
    Query();
    const uint64_t sent = mServers[0].Receive();
    for (const uint64_t echoed : {uint64_t{0}, sent + 1, sent ^ (uint64_t{1} << 63)}) {
        mServers[0].Send(Reply(mNow + kHourMs), echoed);
        EXPECT_FALSE(Await([] { return Clock().IsWorldTimeSafe(); }, 100ms)) << echoed;
    }
    mServers[0].Send(Reply(mNow + 2 * kHourMs), sent);
    ASSERT_TRUE(AwaitResult());
    EXPECT_NEAR(Offset(), 2 * kHourMs, 8000);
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
