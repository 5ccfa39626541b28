/*
 * Runs the network client against a real HTTP server on the loopback interface and checks what is
 * sent, what is accepted and which callback follows. A test sets the answer with ReplyWith, starts
 * a request whose callbacks note themselves in mCalls, and lets Outcome step frames until one has
 * arrived. The handler runs on server threads, so the reply and the recorded request are shared
 * under mMutex. Several tests also limit the longest frame, since a large reply must not stall the
 * game.
 */
#include "services/NetAPI.h"

#include <fmt/format.h>

#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/BuildInfo.h"
#include "engine/core/Time.h"
#include "framework/util/Transfer.h"
#include "services/LoopbackServer.h"
#include "services/ServicesTest.h"

namespace gf {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

// The real client against a server on the loopback interface.
class GameServer : public ServicesTest {
protected:
    GameServer() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            // Waits before taking the lock. A silent request that held mMutex would block the
            // handler for the others, and ReplyWith too.
            if (request.path == "/silent") mReleased.wait();
            const std::lock_guard lock(mMutex);
            mRequest = request.path + " " + request.body;
            mContentType = request.get_header_value("Content-Type");
            response.status = mStatus;
            response.set_content(mReply, "application/json");
        };
        mServer.emplace(serve);
        MarletHelper::DeviceId = "D";
    }

    ~GameServer() override {
        // The release has to come first, because stopping the server joins its thread, which
        // cannot end while a handler still waits. The stop in turn must precede the destruction of
        // the mutex and strings that the handler uses.
        mRelease.set_value();
        StopServer();
    }

    void StopServer() { mServer->Stop(); }

    void ReplyWith(std::string body, int status = 200) {
        const std::lock_guard lock(mMutex);
        mReply = std::move(body);
        mStatus = status;
    }

    // A callback that notes its name and arguments.
    auto Note(std::string name) {
        // Arguments are written as JSON, so text appears in quotes and numbers bare: a call with
        // 101 as text gives ok "101", with the number ok 101.
        return
            [this, name](const auto&... arguments) { mCalls.push_back((name + ... + (" " + Json(arguments).dump()))); };
    }
    auto NoteFailure() {
        return [this](auto&&...) { mCalls.push_back("fail"); };
    }

    // The callbacks of the next request to end, a second one included if it follows within some frames.
    std::string Outcome() {
        // Gives up after 20000 rounds of at least a millisecond, about 20 seconds or more, and
        // then returns an empty string. The sleep is in real time, so the wait also ends when game
        // time is frozen.
        for (int waited = 0; mCalls.empty() && waited < 20000; ++waited) {
            std::this_thread::sleep_for(1ms);
            TimedFrame();
        }
        // These extra frames bring a wrong second callback into the same result, as in "ok, fail".
        // Emptying mCalls afterwards readies it for the next request.
        for (int frame = 0; frame < 5; ++frame) TimedFrame();
        return fmt::format("{}", fmt::join(std::exchange(mCalls, {}), ", "));
    }

    void TimedFrame() {
        const auto start = std::chrono::steady_clock::now();
        StepFrames();
        mLongestFrame = std::max(mLongestFrame, std::chrono::steady_clock::now() - start);
    }

    std::string LastRequest() {
        const std::lock_guard lock(mMutex);
        return mRequest;
    }

    std::vector<std::string> mCalls;
    std::string mContentType;
    // Covers StepFrames alone, not the sleep between frames, and keeps its maximum over the whole
    // test.
    std::chrono::steady_clock::duration mLongestFrame{};

private:
    std::optional<LoopbackServer> mServer;
    std::promise<void> mRelease;
    std::shared_future<void> mReleased = mRelease.get_future();
    std::mutex mMutex;
    std::string mRequest, mReply;
    int mStatus = 200;
};

TEST_F(GameServer, EachOperationSendsItsBodyAndReadsItsMembers) {
    const auto expect = [this](const char* outcome, const std::string& request) {
        // Waiting for the outcome comes first, since the handler has stored the request by the
        // time its reply arrives.
        EXPECT_EQ(Outcome(), outcome);
        EXPECT_EQ(LastRequest(), request);
    };
    // One reply serves all the operations up to the next ReplyWith, so each must pick out its own
    // members and ignore the rest.
    ReplyWith(
        R"({"code":0,"PropType":"101;999","PropParameter":"5;1501","rewardType":2,"config":{"a":1},"score":120,"changeScore":-8})");

    // The quote must be escaped, and the byte FF, which is not valid UTF-8, must go out as U+FFFD
    // so that the body remains valid JSON.
    NetAPI::RequestGiftCode("礼\"物\xFF", Note("ok"), NoteFailure());
    expect(R"(ok "101;999" "5;1501")", "/services/giftCode {\"giftCode\":\"礼\\\"物\uFFFD\"}");
    EXPECT_EQ(mContentType, "application/json;charset=utf-8");
    NetAPI::Lottery(3, Note("ok"), NoteFailure());
    expect("ok 2", R"(/services/lottery {"did":"D","lotteryCount":3})");
    NetAPI::CommitAddress("张三", "13800001111", "424242", "金羽村1号", Note("ok"), NoteFailure());
    expect(
        "ok",
        R"(/services/commitAddress {"did":"D","name":"张三","phone":"13800001111","qq":"424242","address":"金羽村1号"})");
    NetAPI::LoadConfig(Note("ok"), NoteFailure());
    expect(R"(ok {"a":1})", "/services/loadConfig {}");
    NetAPI::LoadPVPData("U", Note("ok"), NoteFailure());
    expect("ok 120", R"(/match/loadPVPData {"did":"U"})");
    NetAPI::UploadResult("U", true, Note("ok"), NoteFailure());
    expect("ok -8 120", R"(/match/uploadResult {"did":"U","isWin":1})");

    NetAPI::commitIssue("好玩", Note("ok"), NoteFailure());
    EXPECT_EQ(Outcome(), "ok");
    // Only the beginning is compared, because the device kind depends on the machine that runs the
    // test.
    EXPECT_THAT(
        LastRequest(),
        StartsWith(fmt::format(
            R"(/player/commitIssue {{"did":"D","content":"好玩","version":"{}","platform":"Android","deviceKind":")",
            BuildInfo::Version())));

    // What the player typed must stay out of the log. The lottery check after the loop shows that
    // request bodies are logged at all, without which these checks would prove nothing.
    for (const char* secret : {"礼", "张三", "13800001111", "424242", "金羽村1号"})
        EXPECT_FALSE(Logged(secret)) << secret;
    EXPECT_TRUE(Logged(R"("lotteryCount":3)"));
}

TEST_F(GameServer, LineUpTravelsAsTextAndAnUnusableOneMeansNoOpponent) {
    // The UID is 2^53 + 1, the first whole number that a double cannot hold, so it must pass
    // through as an integer. Likewise 0.1 must be written back as 0.1 and not with the extra
    // digits of a float.
    const std::string text = R"([{"UID":9007199254740993,"ID":1501,"propertyGrowingUp":{"Hp":1.5,"Attack":0.1},)"
                             R"("talents":[{"talentID":"LiZhua","talentStar":2}],"level":7}])";
    const LineUp mine{
        {9007199254740993, 1501, {{CockPropertyType::Hp, 1.5f}, {CockPropertyType::Attack, 0.1f}}, {{"LiZhua", 2}}, 7}};
    const std::string opponent = "120 老王 " + text;
    const std::string nobody = "0  null";
    // The line-up may arrive as JSON text or as plain JSON. An unusable one still ends in the
    // success callback, but with score 0, an empty name and no line-up, although the reply says
    // 120 and gives a name.
    const std::pair<Json, std::string> cases[] = {{text, opponent}, {Json::parse(text), opponent},
                                                  {"", nobody},     {"null", nobody},
                                                  {"[{", nobody},   {R"([{"ID":"x"}])", nobody}};
    for (const auto& [cockInfo, outcome] : cases) {
        ReplyWith(Json{{"code", 0}, {"score", 120}, {"name", "老王"}, {"cockInfo", cockInfo}}.dump());
        NetAPI::StartMatch(
            "U", 5000000000, 300, "我", mine,
            [this](int score, const std::string& name, const std::optional<LineUp>& cocks) {
                mCalls.push_back(fmt::format("{} {} {}", score, name, JsonForm::Write(cocks)));
            },
            NoteFailure());
        EXPECT_EQ(Outcome(), outcome) << cockInfo;
    }
    EXPECT_EQ(
        LastRequest(),
        fmt::format(
            R"(/match/startMatch {{"did":"U","version":"{}","playScore":5000000000,"fightPower":300,"name":"我","cockInfo":{}}})",
            BuildInfo::Version(), Json(text).dump()));
}

// A name is drawn on one plate and printed on one line, and reads as it is, whatever the server put in it.
TEST_F(GameServer, NoTextOfAReplyHoldsAControlCharacter) {
    const std::string lineUp = R"([{\"UID\":1,\"ID\":1501,\"talents\":[{\"talentID\":\"Li\\u0085Zhua\\t\"}]}]\n)";
    ReplyWith(
        R"({"code":0,"score":3,"name":"A\u0000B\n\u001b[2J\u009b1m\u202eC\u200b\u2028\u2069\ufeffD","cockInfo":")" +
        lineUp + "\"}");
    NetAPI::StartMatch(
        "U", 0, 0, "我", {},
        [this](int score, const std::string& name, const std::optional<LineUp>& cocks) {
            mCalls.push_back(
                fmt::format("{} {} {}", score, name, cocks ? cocks->front().talents.front().talentID : ""));
        },
        NoteFailure());
    // Only the control and invisible formatting characters go. The [2J and 1m that followed them
    // stay as ordinary letters.
    EXPECT_EQ(Outcome(), "3 AB[2J1mCD LiZhua");

    // The names of members are cleaned as well as their values, and so are strings inside arrays.
    ReplyWith(R"({"code":0,"config":{"android\u001bQQNum":"12\r\n34","list":["\u0007金羽"]}})");
    NetAPI::LoadConfig(Note("ok"), NoteFailure());
    EXPECT_EQ(Outcome(), R"(ok {"androidQQNum":"1234","list":["金羽"]})");
}

TEST_F(GameServer, EveryReplyEndsInExactlyOneCallbackEvenWhileFrozen) {
    // Success needs status 200 and an object whose code is the integer 0, so "0" and 0.0 both
    // fail. A missing rewardType reads as 0, but 5000000000 does not fit an int and fails. The
    // 100000 nested brackets must end in a failure too, not in an exhausted stack.
    const struct {
        std::string body;
        int status;
        const char* outcome;
    } cases[] = {
        {R"({"code":0})", 200, "ok 0"},
        {R"({"code":0,"rewardType":5000000000})", 200, "fail"},
        {R"({"code":1,"rewardType":2})", 200, "fail"},
        {R"({"code":"0"})", 200, "fail"},
        {R"({"code":0.0})", 200, "fail"},
        {R"({"rewardType":2})", 200, "fail"},
        {R"({"code":0})", 500, "fail"},
        {"", 200, "fail"},
        {"null", 200, "fail"},
        {"[1,2]", 200, "fail"},
        {"<html>", 200, "fail"},
        {R"({"code":1e999})", 200, "fail"},
        {R"({"code":0,"rewardType":)" + std::string(100000, '[') + std::string(100000, ']') + "}", 200, "fail"}};
    Time::SetScale(0);
    for (const auto& c : cases) {
        ReplyWith(c.body, c.status);
        // The same reply without callbacks must be survived and must add nothing to the outcome of
        // the next request.
        NetAPI::Lottery(1);
        NetAPI::Lottery(1, Note("ok"), NoteFailure());
        EXPECT_EQ(Outcome(), c.outcome) << c.body.substr(0, 40);
    }
}

// Fault numbers: 0 no usable answer, 1 the server's refusal, 2 a reply out of bounds.
TEST_F(GameServer, GiftIsRefusedWholeUnlessEveryItemIsKnownAndEveryCountSane) {
    const auto list = [](const char* entry, int entries) {
        std::vector<std::string> pieces(entries, entry);
        return fmt::format("{}", fmt::join(pieces, ";"));
    };
    // Counts run from 1 to 1000000, and a gift has at most 32 items. The value beside 999 follows
    // another rule: 1501 passes, yet 77777 fails although it would do as a count. The 200,000
    // entries make a reply of over a megabyte, which counts as no usable answer (0) rather than as
    // a list out of bounds (2).
    const struct {
        std::string ids, counts;
        const char* outcome;
    } cases[] = {
        {"102;999", "50;1501", R"(ok "102;999" "50;1501")"},
        {"", "", "fail 2"},
        {list("101", 32), list("1000000", 32), "ok"},
        {"102", "-500000", "fail 2"},
        {"102", "0", "fail 2"},
        {"102", "1000001", "fail 2"},
        {"102", "5000000000", "fail 2"},
        {"102", "1e3", "fail 2"},
        {"102;;101", "1;1;1", "fail 2"},
        {"424242", "1", "fail 2"},
        {"999", "77777", "fail 2"},
        {"102;101", "5", "fail 2"},
        {list("101", 33), list("1", 33), "fail 2"},
        {list("101", 200'000), list("1", 200'000), "fail 0"},
    };
    for (const auto& [ids, counts, outcome] : cases) {
        ReplyWith(Json{{"code", 0}, {"PropType", ids}, {"PropParameter", counts}}.dump());
        NetAPI::RequestGiftCode("CODE", Note("ok"), Note("fail"));
        EXPECT_THAT(Outcome(), StartsWith(outcome)) << ids.substr(0, 20) << " " << counts.substr(0, 20);
    }
    // A refusal, a code of the wrong type and a reply cut off in the middle must remain
    // distinguishable by number.
    for (const auto& [reply, outcome] : {std::pair{R"({"code":1})", "fail 1"},
                                         {R"({"code":"0"})", "fail 2"},
                                         {R"({"code":0,"PropType":)", "fail 0"}}) {
        ReplyWith(reply);
        NetAPI::RequestGiftCode("CODE", Note("ok"), Note("fail"));
        EXPECT_EQ(Outcome(), outcome) << reply;
    }
    EXPECT_LT(mLongestFrame, 50ms);
}

TEST_F(GameServer, OversizedOrAbsurdMatchReplyIsRefusedWithoutHoldingAFrame) {
    const std::string rooster = R"({"UID":1,"ID":1501,"propertyGrowingUp":{"Hp":1},"talents":[],"level":1})";
    std::vector<std::string> crowd(30'000, rooster);
    // One rooster passes and nine are too many. The crowd of 30,000 makes over two megabytes and
    // fails with 0, as unusable. Unlike an unreadable line-up, which means no opponent, a score or
    // name out of bounds fails the whole request.
    const struct {
        Json reply;
        const char* outcome;
    } cases[] = {
        {{{"code", 0}, {"score", 7}, {"name", "阿羽"}, {"cockInfo", "[" + rooster + "]"}}, "ok 7 1"},
        {{{"code", 0}, {"score", 7}, {"name", "阿羽"}, {"cockInfo", fmt::format("[{}]", fmt::join(crowd, ","))}},
         "fail 0"},
        {{{"code", 0},
          {"score", 7},
          {"name", "阿羽"},
          {"cockInfo", fmt::format("[{}]", fmt::join(crowd.begin(), crowd.begin() + 9, ","))}},
         "fail 2"},
        {{{"code", 0}, {"score", -5}, {"name", "阿羽"}, {"cockInfo", "[" + rooster + "]"}}, "fail 2"},
        {{{"code", 0}, {"score", 1e12}, {"name", "阿羽"}, {"cockInfo", "[" + rooster + "]"}}, "fail 2"},
        {{{"code", 0}, {"score", 7}, {"name", std::string(65, 'x')}, {"cockInfo", "[" + rooster + "]"}}, "fail 2"},
    };
    for (const auto& [reply, outcome] : cases) {
        ReplyWith(reply.dump());
        NetAPI::StartMatch(
            "U", 0, 0, "我", {},
            [this](int score, const std::string&, const std::optional<LineUp>& cocks) {
                mCalls.push_back(fmt::format("ok {} {}", score, cocks ? cocks->size() : 0));
            },
            Note("fail"));
        EXPECT_THAT(Outcome(), StartsWith(outcome)) << reply.dump().substr(0, 60);
    }
    EXPECT_LT(mLongestFrame, 50ms);
}

TEST_F(GameServer, RefusedConnectionFails) {
    // Config::HTTP_URL keeps the address of the closed port, so the request really tries to
    // connect. The destructor stops the server again, which Stop allows.
    StopServer();
    NetAPI::LoadConfig(Note("ok"), NoteFailure());
    EXPECT_EQ(Outcome(), "fail");
}

TEST_F(GameServer, SilentServerTimesOutWithoutHoldingUpOthers) {
    ReplyWith("{}");
    // The short timeout is in force only while the first request is posted, so that request must
    // keep it after the usual value is restored.
    const int usualTimeout = std::exchange(NetManager::Timeout, 2);
    NetManager::Instance->Post(Config::HTTP_URL + "silent", Json::object(), Note("late"), NoteFailure());
    NetManager::Timeout = usualTimeout;
    NetManager::Instance->Post(Config::HTTP_URL + "quick", Json::object(), Note("quick"), NoteFailure());
    // The later request has to finish first. If requests waited for one another, the failure of
    // the silent one would show up here.
    EXPECT_EQ(Outcome(), "quick {}");
    EXPECT_EQ(Outcome(), "fail");
}

// Get has no code to check, so a bare array is accepted here, while the operations above refuse
// one. An empty body and null both count as no data.
TEST_F(GameServer, GetTakesAnyValueButNothing) {
    for (const auto& [body, outcome] :
         {std::pair{"[1]", "ok [1]"}, {"", R"(fail "数据为空")"}, {"null", R"(fail "数据为空")"}}) {
        ReplyWith(body);
        NetManager::Instance->Get(Config::HTTP_URL + "any", Note("ok"), Note("fail"));
        EXPECT_EQ(Outcome(), outcome);
    }
}

TEST_F(GameServer, TextDownloadAnswersNothingForAnErrorPage) {
    // The callback comes in both cases. For a 404 it gets empty text, so that the body of an error
    // page is not taken for the content.
    for (const auto& [status, outcome] : {std::pair{200, R"(got "page")"}, {404, R"(got "")"}}) {
        ReplyWith("page", status);
        NetManager::Instance->StartRoutine(EngineHelper::GetTextForRemote(Config::HTTP_URL + "text", Note("got")));
        EXPECT_EQ(Outcome(), outcome);
    }
}

}  // namespace
}  // namespace gf
