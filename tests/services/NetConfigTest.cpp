/*
 * Drives the remote configuration against an in-process server whose reply each test chooses, and
 * checks the lottery window and contact values that come out. A test sets the reply, then loads a
 * manager and gives it frames to fetch, then moves on by stepping frames or by changing the date
 * that the trusted clock reads. Server and clock hang on the shared services object, which the
 * base fixture sets anew for each test.
 */
#include "framework/core/CommonEventType.h"
#include "framework/util/Utils.h"
#include "services/NetConfigManager.h"
#include "services/ServicesTest.h"

namespace gf {
namespace {

class NetConfig : public ServicesTest {
protected:
    struct Server final : InProcessServer {
        std::string Answer(std::string_view, std::string_view) override {
            ++requests;
            return reply;
        }
        std::string reply;
        int requests = 0;
    };

    NetConfig() {
        // Reads `mNow` at each call, so a test moves the date by assigning it, without a new
        // manager.
        Services::Current().trustedClock = [this] { return Utils::DateTimeToTimestamp(mNow, 8); };
        Services::Current().community = {"111", "built-in"};
    }

    Server& Serve(std::string reply) {
        auto& server = static_cast<Server&>(*(Services::Current().offlineServer = std::make_unique<Server>()));
        server.reply = std::move(reply);
        return server;
    }

    NetConfigManager& Load() {
        NetConfigManager& config = *Create<NetConfigManager>();
        config.Init();
        StepFrames(4);
        return config;
    }

    DateTime mNow{2022, 8, 1};
};

TEST_F(NetConfig, ThreeTriesASecondApartThenTheBuiltInValues) {
    const Server& server = Serve(R"({"code":1})");
    const NetConfigManager& config = Load();
    // Less than a second after loading there is one request; ten seconds more stop at three, so it
    // has given up.
    StepSeconds(0.8f);
    EXPECT_EQ(server.requests, 1);
    StepSeconds(10);
    EXPECT_EQ(server.requests, 3);
    EXPECT_EQ(config.GetLotteryActiveTime(), "2022年07月29日-2022年08月12日");
    EXPECT_TRUE(config.mIsLotteryActiveOpen);
}

TEST_F(NetConfig, ServersWindowIsStrictAndLookedAtWhenTheDayChanges) {
    const Server& server = Serve(
        R"({"code":0,"config":{"lotteryStartTime":"2030-01-02","lotteryEndTime":"2030-01-03","androidQQNum":222}})");
    const NetConfigManager& config = Load();
    EXPECT_EQ(config.GetQQNum(), "222");
    EXPECT_EQ(config.GetQQKey(), "built-in");

    // Both bounds are excluded: midnight of 2 January is shut and one second later is open. The
    // end date counts up to 23:59:59, itself shut.
    const std::pair<DateTime, bool> cases[] = {{{2030, 1, 2, 0, 0, 1}, true},
                                               {{2030, 1, 2}, false},
                                               {{2030, 1, 3, 23, 59, 58}, true},
                                               {{2030, 1, 3, 23, 59, 59}, false}};
    for (const auto& [now, open] : cases) {
        mNow = now;
        StepSeconds(1);
        // The expected values alternate, so the flag must still hold the previous one until the
        // event is emitted.
        EXPECT_NE(config.mIsLotteryActiveOpen, open);
        MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_REFLASH_DATA);
        EXPECT_EQ(config.mIsLotteryActiveOpen, open) << now.ToString();
    }
    EXPECT_EQ(server.requests, 1);
}

TEST_F(NetConfig, UnusableConfigurationKeepsTheWindow) {
    // 264 - 256 = 8 and 257 - 256 = 1, so fields cut to a byte would pass for 2022-08-01. Likewise
    // 67558 - 65536 = 2022.
    for (const char* text :
         {R"({"lotteryStartTime":"2030/01/02"})", R"({"lotteryEndTime":"2022-02-30"})",
          R"({"lotteryEndTime":"2022-264-257"})", R"({"lotteryEndTime":"67558-01-01"})", "[1]", "null"}) {
        Serve(std::string(R"({"code":0,"config":)") + text + "}");
        EXPECT_EQ(Load().GetLotteryActiveTime(), "2022年07月29日-2022年08月12日") << text;
    }
}

TEST_F(NetConfig, OfflineLotteryIsAlwaysOpen) {
    for (DateTime now : {DateTime(2031, 1, 1), DateTime(2031, 12, 31, 23, 59, 59)}) {
        mNow = now;
        EXPECT_TRUE(Load().mIsLotteryActiveOpen) << now.ToString();
    }
}

}  // namespace
}  // namespace gf
