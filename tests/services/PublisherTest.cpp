/*
 * Checks what the publisher-side helpers hand to the SDK and to the platform, and what they do
 * with the answers. A test that installs the fake SDK steers it through its fields and reads back
 * its counters and recorded events; the others look at the platform's last link, the file system
 * or the log. Answers that come by callback need frames to be stepped before they are read.
 */
#include <filesystem>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/storage/PrefsEx.h"
#include "framework/util/FileHelper.h"
#include "services/DataAnalyticsManager.h"
#include "services/LocalNotificationManager.h"
#include "services/PlatformHelper.h"
#include "services/ServicesTest.h"

namespace gf {
namespace {

using Publisher = ServicesTest;

TEST_F(Publisher, StartUpRetriesUntilTheSdkIsUpAndOnlyThenLetsItEndTheGame) {
    FakeSdk& sdk = FakeSdk::Install();
    // The first two tries fail. The first 1.9 seconds hold both, and the third falls within the
    // next five.
    sdk.failingInitializations = 2;
    Create<Component>()->StartRoutine(MarletHelper::Init());
    StepSeconds(1.9f);
    EXPECT_EQ(sdk.initializations, 2);
    EXPECT_FALSE(sdk.mustQuit);

    StepSeconds(5);
    EXPECT_EQ(sdk.initializations, 3);
    EXPECT_EQ(MarletHelper::GetDeviceId(), "sdk-id");
    // An id from the SDK leaves no fallback id behind in the store.
    EXPECT_FALSE(PrefsEx::HasKey(Constant::KEY_FAKE_DEVICE_ID));
    sdk.mustQuit();
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(Publisher, FallBackDeviceIdIsKept) {
    const std::string id = MarletHelper::GetDeviceId();
    EXPECT_EQ(id.size(), 16u);
    // Clears the copy in memory, so the same id can come back only if it was saved.
    MarletHelper::DeviceId.clear();
    EXPECT_EQ(MarletHelper::GetDeviceId(), id);
}

TEST_F(Publisher, OnlyAPassLetsANicknameThrough) {
    using enum WordCheckResult;
    FakeSdk& sdk = FakeSdk::Install();
    for (WordCheckResult result : {Pass, Rejected, NoVerdict, Unavailable}) {
        sdk.wordCheck = result;
        std::optional<bool> passed;
        MarletHelper::VerifySensitiveWords("名字", [&](bool answer) { passed = answer; });
        StepFrames(2);
        // An optional that was never filled equals neither true nor false, so a missing answer
        // fails here too.
        EXPECT_EQ(passed, result == Pass);
    }
}

TEST_F(Publisher, EventsKeepTheOrderAndTypesOfTheirMembers) {
    const FakeSdk& sdk = FakeSdk::Install();
    DataAnalyticsManager& analytics = DataAnalyticsManager::Instance();
    analytics.OnGameInit(DataGameInitSetp::LoadRes);
    // The two numbers are sent as one id: 3 * 1000 + 7 = 3007.
    analytics.OnGuideEvent(3, 7, "喂养");
    analytics.OnRewardVideoShow(DataConstant::AdPosition_TrainSpeed);
    analytics.OnRewardVideoShowEnd("别处", AdCloseType::NONE);
    // The same 2005 goes out as a quoted string in the unlock event and as a bare number in the
    // level event.
    analytics.UnlockLevel(2005);
    analytics.Level(2005, 2);
    analytics.CatchData(9);
    analytics.SheepGameResult(true);
    // Whole strings pin the order and the JSON types of the members. The first event is matched by
    // its start, which leaves its network value open.
    EXPECT_THAT(
        sdk.events,
        testing::ElementsAre(
            testing::StartsWith(R"(marlet_game_init {"initid":4,"initname":"加载资源","network":")"),
            R"(marlet_game_guide {"guideid":3007,"guidedesc":"喂养"})",
            R"(marlet_game_show {"ad_type":"激励视频","rit_id":"","ad_position":"训练加速","ad_position_type":"加速",)"
            R"("rit_scene":"0","rit_scene_describe":"训练加速","growth_deepevent":1})",
            R"(marlet_game_show_end {"ad_type":"激励视频","rit_id":"","ad_position":"别处","ad_position_type":"多倍奖励",)"
            R"("result":"成功","growth_deepevent":1})",
            R"(marlet_game_unlock {"unlocktype":"关卡解锁","unlockid":"2005","growth_deepevent":1})",
            R"(custom_event_level {"step":"失败","levelid":2005,"growth_deepevent":1})",
            R"(custom_event_catchcricket {"step":"进入","growth_deepevent":1})",
            R"(custom_event_sheep_game_result {"Result":"胜利"})"));
}

TEST_F(Publisher, GroupKeyCannotAddToTheLink) {
    Services::Current().community = {.linkScheme = "chat", .webOrigin = "https://example.org"};
    const std::string link =
        "chat://bizAgent/qm/qr?url=https%3A%2F%2Fexample.org"
        "%2Fcgi-bin%2Fqm%2Fqr%3Ffrom%3Dapp%26p%3Dandroid%26jump_from%3Dwebapi%26k%3D";
    // The key ends up inside the `url` parameter. Left as it is, its & would begin a new parameter
    // and its # would cut the link off; letters, digits, - and _ pass unchanged.
    for (const auto& [key, encoded] : {std::pair{"aZ0-_", "aZ0-_"}, {"", ""}, {"a&b=c #", "a%26b%3Dc%20%23"}}) {
        PlatformHelper::AddQQClub("1", key);
        EXPECT_EQ(Platform::LastUrl(), link + encoded);
    }
}

TEST_F(Publisher, ClearingTheAdCacheDeletesInstallersOnly) {
    const std::string cache = Platform::CacheFolder(), data = Platform::DataFolder();
    std::filesystem::create_directories(cache + "/deep");
    // The flag tells whether the file stays. Both folders are cleared, the cache in its subfolders
    // too, and the ending must be exactly .apk, in lower case and last.
    const std::pair<std::string, bool> files[] = {
        {cache + "/deep/a.apk", false}, {data + "/b.apk", false}, {data + "/c.apk.txt", true}, {data + "/d.APK", true}};
    for (const auto& [path, stays] : files) FileHelper::WriteAll(path, "");
    PlatformHelper::ClearAdCache();
    for (const auto& [path, stays] : files) EXPECT_EQ(std::filesystem::exists(path), stays) << path;
}

TEST_F(Publisher, RemindersAreResetOnReturningButNotOnOpening) {
    Create<LocalNotificationManager>();
    Engine::NotifyFocus(true);
    Engine::NotifyFocus(false);
    // Captured lines are kept for the whole test, so this has to be asked before focus returns.
    EXPECT_FALSE(Logged("清理全部通知"));
    Engine::NotifyFocus(true);
    EXPECT_TRUE(Logged("清理全部通知"));
}

}  // namespace
}  // namespace gf
