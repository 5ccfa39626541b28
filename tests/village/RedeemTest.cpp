/*
 * Redeems a gift code on the real screen against a local server and checks what the player was
 * paid and which tip was shown. Answer stores a function, Serve runs it when the request arrives,
 * and Exchange plays frames until a tip or the reward is up. An answer must therefore be set
 * before Exchange sends a request to this server. The test and the server's handler share mAnswer
 * under mMutex and the atomic mElsewhere.
 */
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/ui/TextInput.h"
#include "services/LoopbackServer.h"
#include "services/NetAPI.h"
#include "services/NetManager.h"
#include "support/ResettingPeer.h"
#include "support/ScreenTest.h"
#include "tables/AllTables.h"
#include "village/account/GiftBagExchangeDialog.h"

namespace gf {
namespace {

using namespace std::chrono_literals;

// The tips a failed exchange can end in: the server refused the code, no usable answer came, or an
// answer came whose gift cannot be paid.
constexpr const char* kSpent = "兑换码已失效";
constexpr const char* kNoAnswer = "未能收到服务器的答复";
constexpr const char* kBadAnswer = "服务器答复有误";

// A gift list of `times` equal entries.
std::string Repeated(const std::string& entry, size_t times) {
    return fmt::format("{}", fmt::join(std::vector<std::string>(times, entry), ";"));
}

// The redeem screen against a game server on the loopback interface that may answer anything at all.
class Redeem : public ScreenTest {
protected:
    Redeem() {
        // Lowered so that a silent server is given up soon; the slow case sleeps 1.5 seconds to
        // outlast it.
        mUsualTimeout = std::exchange(NetManager::Timeout, 1);
        User().mDiamond = 3000;
        mRoosters = User().mCocks.size();
        // The first tip loads its art; that frame is no answer's doing.
        DialogManager::AddTipDialog("…");
        StepSeconds(3);
    }

    ~Redeem() override {
        mServer.Stop();
        NetManager::Timeout = mUsualTimeout;
    }

    // How the next request is answered.
    void Answer(std::function<void(httplib::Response&)> answer) {
        const std::lock_guard lock(mMutex);
        mAnswer = std::move(answer);
    }
    void Reply(const Json& reply) {
        Answer([body = reply.dump()](httplib::Response& response) { response.set_content(body, "application/json"); });
    }
    void ReplyText(std::string body) {
        Answer([body = std::move(body)](httplib::Response& response) { response.set_content(body, "text/plain"); });
    }
    // Both lists are separated by semicolons and matched by position: "102;999" with "50;7" grants
    // 50 diamonds and one rooster of species 7, since for 999 the second list holds a species and
    // not a count.
    void Grant(const std::string& ids, const std::string& counts) {
        Reply({{"code", 0}, {"PropType", ids}, {"PropParameter", counts}});
    }

    // Types a code, taps 兑换 and plays in real time until a tip or the reward shows. Notes the longest frame.
    void Exchange() {
        const auto screen = Open<GiftBagExchangeDialog>(Constant::GiftBagExChangeDialog);
        Part(*screen, "mInputTxt").GetComponent<TextInput>()->SetText("GIFT2026");
        screen->ButtonClick("exchange");
        const auto isOver = [] {
            return Says(kSpent) || Says(kNoAnswer) || Says(kBadAnswer) || IsOpen(Constant::ReceiveRewardDialog);
        };
        // The answer arrives in real time, so each round sleeps 16 ms, and 300 rounds allow at
        // least 4.8 seconds. Only StepFrames is timed. A failed ASSERT_TRUE returns from Exchange
        // alone, and the calling test goes on.
        ASSERT_TRUE(RepeatUntil(isOver, 300, [this] {
            std::this_thread::sleep_for(16ms);
            const auto start = std::chrono::steady_clock::now();
            StepFrames();
            mLongestFrame = std::max(mLongestFrame, std::chrono::steady_clock::now() - start);
        }));
    }

    // Nothing of the gift reached the player.
    void ExpectNothingGranted() const {
        EXPECT_EQ(User().mDiamond, 3000);
        EXPECT_EQ(User().mCocks.size(), mRoosters);
        EXPECT_FALSE(IsOpen(Constant::ReceiveRewardDialog));
    }

    // Kept over all exchanges of a test, so one check at the end covers them all.
    std::chrono::steady_clock::duration mLongestFrame{};
    std::atomic<int> mElsewhere = 0;
    size_t mRoosters = 0;

private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/elsewhere") {
            // A client gets here by following the redirect. The answer is a good gift, so
            // following it would also show in the diamonds.
            ++mElsewhere;
            return response.set_content(R"({"code":0,"PropType":"102","PropParameter":"1"})", "application/json");
        }
        std::function<void(httplib::Response&)> answer;
        {
            // Copied under the lock and run outside it, because the slow answer sleeps and would
            // otherwise hold up the next Answer call.
            const std::lock_guard lock(mMutex);
            answer = mAnswer;
        }
        answer(response);
    }

    int mUsualTimeout = 0;
    std::mutex mMutex;
    std::function<void(httplib::Response&)> mAnswer;
    // Declared last, so that the mutex and the answer exist before the server can take a request,
    // and outlive it.
    LoopbackServer mServer{[this](const auto& request, auto& response) { Serve(request, response); }};
};

TEST_F(Redeem, AGoodGiftIsPaidAndShown) {
    const int species = StaticDataInterface::Cocks.mDatas.front().ID;
    Grant("102;999", fmt::format("50;{}", species));
    Exchange();
    EXPECT_TRUE(IsOpen(Constant::ReceiveRewardDialog));
    EXPECT_EQ(User().mDiamond, 3050);
    EXPECT_EQ(User().mCocks.size(), 1 + mRoosters);
}

// The budget is an optimised build's. An unoptimised or instrumented one runs several times slower, and paying unit by
// unit would still take it minutes.
#ifdef NDEBUG
constexpr auto kGiftFrameBudget = 50ms;
#else
constexpr auto kGiftFrameBudget = 1s;
#endif

TEST_F(Redeem, TheLargestGiftOfDrawsIsPaidWithinAFrame) {
    // The first factor is widened so that the product is computed in 64 bits.
    const int64_t draws = int64_t{NetAPI::kMostGiftEntries} * NetAPI::kLargestGiftCount;
    const auto materials = [] {
        return User().GetPropsCount(6101) + User().GetPropsCount(6102) + User().GetPropsCount(6103);
    };
    const int64_t before = materials();
    const int cursor = User().mPropIndex;
    Grant(Repeated("7201", NetAPI::kMostGiftEntries),
          Repeated(std::to_string(NetAPI::kLargestGiftCount), NetAPI::kMostGiftEntries));
    Exchange();
    EXPECT_TRUE(IsOpen(Constant::ReceiveRewardDialog));
    EXPECT_EQ(materials() - before, draws);
    // Paying in bulk must move the draw cursor as far as single draws would, one step for each.
    EXPECT_EQ(User().mPropIndex - cursor, draws);
    EXPECT_LT(mLongestFrame, kGiftFrameBudget);
}

TEST_F(Redeem, OnlyTheServersRefusalSaysTheCodeIsSpent) {
    Reply({{"code", 1}});
    Exchange();
    EXPECT_TRUE(Says(kSpent));
    ExpectNothingGranted();
}

TEST_F(Redeem, AResetConnectionIsNoRefusal) {
    const ResettingPeer peer;
    Config::HTTP_URL = peer.url;
    Exchange();
    EXPECT_TRUE(Says(kNoAnswer));
    ExpectNothingGranted();
}

TEST_F(Redeem, AHostileAnswerGrantsNothingAndSaysWhy) {
    const std::string base = Config::HTTP_URL;
    // An answer that parses but holds an unpayable gift ends in kBadAnswer; one that is late, cut
    // off, redirected, far too long or no valid JSON ends in kNoAnswer. The unknown item follows a
    // valid 102, so the whole gift has to be checked before any of it is paid.
    const struct {
        const char* name;
        std::function<void()> answer;
        const char* tip;
    } cases[] = {
        {"empty", [&] { Grant("", ""); }, kBadAnswer},
        {"negative", [&] { Grant("102", "-500000"); }, kBadAnswer},
        {"overflowing", [&] { Grant("102", "5000000000"); }, kBadAnswer},
        {"unknown item", [&] { Grant("102;424242", "5;5"); }, kBadAnswer},
        {"unknown rooster", [&] { Grant("999", "77777"); }, kBadAnswer},
        {"200,000 entries", [&] { Grant(Repeated("102", 200'000), Repeated("1", 200'000)); }, kNoAnswer},
        {"malformed", [&] { ReplyText(R"({"code":0,"PropType":"102","PropParameter":)"); }, kNoAnswer},
        {"redirect",
         [&] { Answer([&](httplib::Response& response) { response.set_redirect(base + "elsewhere", 302); }); },
         kNoAnswer},
        {"slow",
         [&] {
             Answer([](httplib::Response& response) {
                 std::this_thread::sleep_for(1500ms);
                 response.set_content(R"({"code":0,"PropType":"102","PropParameter":"1"})", "application/json");
             });
         },
         kNoAnswer},
        {"cut off",
         [&] {
             Answer([](httplib::Response& response) {
                 // Announces 1000 bytes but sends 10; returning false then breaks off the
                 // response.
                 response.set_content_provider(1000, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
                     sink.write(R"({"code":0,)", 10);
                     return false;
                 });
             });
         },
         kNoAnswer},
        {"server error", [&] { Answer([](httplib::Response& response) { response.status = 500; }); }, kNoAnswer},
    };
    for (const auto& [name, answer, tip] : cases) {
        SCOPED_TRACE(name);
        DialogManager::Instance->DestroyAllDialog();
        // The last tip has to be gone first, or Exchange would take it for the new answer and stop
        // at once.
        StepSeconds(3);
        ASSERT_FALSE(Says(kNoAnswer) || Says(kBadAnswer));
        answer();
        Exchange();
        EXPECT_TRUE(Says(tip));
        EXPECT_FALSE(Says(kSpent));
        for (const Ref<Text>& text : Scenes::FindComponents<Text>())
            EXPECT_FALSE(text->GetText().starts_with(tip) && text->Overflows()) << text->GetText();
        ExpectNothingGranted();
    }
    EXPECT_EQ(mElsewhere, 0);
    EXPECT_LT(mLongestFrame, kGiftFrameBudget);
}

}  // namespace
}  // namespace gf
