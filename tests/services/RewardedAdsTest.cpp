/*
 * Checks both ways a reward ad can run: as a video of the SDK, whose listener events the tests
 * raise by hand, and as the game's own clip, which plays where no fake SDK is installed. In both,
 * the time scale is 0 while the ad shows and must be 1 again after each kind of end. The fixture
 * counts how often the reward callback runs, and the tests compare that count with how the ad
 * ended.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "services/AdManager.h"
#include "services/ServicesTest.h"

namespace gf {
namespace {

class RewardedAds : public ServicesTest {
protected:
    void Request() {
        // Counts each call whatever close type it brings, so a callback for a skipped video would
        // show up as a payment.
        AdManager::Instance->ShowRewardAd("测试", [this](AdType, AdCloseType) { ++mRewards; });
    }

    int mRewards = 0;
};

TEST_F(RewardedAds, OnlyACompletedOrVerifiedVideoPaysAndEveryEndUnfreezes) {
    using Video = RewardVideoListener;
    using Event = std::function<void(Video&)>;
    const Event complete = &Video::OnVideoComplete, close = &Video::OnRewardedAdClosed;
    const Event verified = [](Video& video) { video.OnRewardVerify(true, 5, "金币"); };
    const Event unverified = [](Video& video) { video.OnRewardVerify(false, 5, "金币"); };
    // A video both completed and verified pays once, not twice. Verification may also come after
    // the close and still pays.
    const struct {
        std::vector<Event> events;
        int rewards;
        const char* result;
    } cases[] = {{{complete, verified, close}, 1, "成功"},
                 {{close, verified}, 1, "成功"},
                 {{unverified, &Video::OnAdVideoDidSkip, close}, 0, "跳过"},
                 {{&Video::OnVideoError}, 0, "失败"},
                 {{[](Video& video) { video.OnAdShowFail(1, ""); }}, 0, "失败"}};

    FakeSdk& sdk = FakeSdk::Install();
    Create<AdManager>()->Init();
    for (const auto& c : cases) {
        mRewards = 0;
        // Each showing needs a freshly loaded video, so every case starts with this event.
        sdk.video->OnRewardAdLoaded();
        Request();
        sdk.video->OnRewardedAdShow();
        EXPECT_EQ(Time::Scale(), 0);
        for (const Event& raise : c.events) raise(*sdk.video);
        EXPECT_EQ(mRewards, c.rewards) << c.result;
        EXPECT_EQ(Time::Scale(), 1) << c.result;
        // Looks at the last event, so a late verification must be what decides the reported
        // result.
        EXPECT_THAT(sdk.events.back(), testing::HasSubstr(c.result));
    }
}

TEST_F(RewardedAds, LoadsAgainOnlyWhenIdleAndShowsOnlyWhenReady) {
    FakeSdk& sdk = FakeSdk::Install();
    Create<AdManager>()->Init();
    StepSeconds(5.1f);
    EXPECT_EQ(sdk.videoLoads, 1) << "still loading";
    // The failed load makes the manager idle. The request that follows finds nothing to show, and
    // the next 5.1 seconds bring the second load.
    sdk.video->OnLoadError(7, "no fill");
    Request();
    StepSeconds(5.1f);
    EXPECT_EQ(sdk.videoLoads, 2);

    sdk.video->OnRewardAdLoaded();
    StepSeconds(5.1f);
    EXPECT_EQ(sdk.videoLoads, 2) << "ready";
    // The SDK now denies the video that it reported as loaded, so the request must show nothing
    // and lead to a new load.
    sdk.isVideoReady = false;
    Request();
    StepSeconds(5.1f);
    EXPECT_EQ(sdk.videoLoads, 3) << "the video had expired";
    EXPECT_EQ(sdk.videoShows, 0);
    EXPECT_EQ(mRewards, 0);
}

class OwnClip : public RewardedAds {
protected:
    OwnClip() {
        Create<AdManager>()->Init();
        StepFrames(2);
    }
};

TEST_F(OwnClip, WatchedItPaysOnceAndSwallowsAllInputMeanwhile) {
    const Ref<Node> game = Build(R"(<Canvas><Node anchor="fill" hit="true"/></Canvas>)")->Child(0);
    const Vec2 middle = game->ScreenRect().Center();
    // Left is held since before the ad and Space is pressed during it; neither may read as held
    // while the clip runs.
    Input::PushKey(Key::Left, true);
    StepFrames();
    Request();
    EXPECT_EQ(Time::Scale(), 1) << "events come later";
    Input::PushKey(Key::Space, true);
    StepFrames(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Input::IsKeyHeld(Key::Left) || Input::IsKeyHeld(Key::Space));

    // Stops at the first frame in which the game is the topmost hit again, so the reward has to be
    // counted by then.
    ASSERT_TRUE(StepUntil([&] { return Input::HitList(middle).front() == game; }));
    EXPECT_EQ(mRewards, 1) << "paid before the game can be tapped again";
    EXPECT_EQ(Time::Scale(), 1);
    Input::PushKey(Key::Space, true);
    StepSeconds(10);
    EXPECT_EQ(mRewards, 1);
    EXPECT_TRUE(Input::IsKeyHeld(Key::Space));
}

TEST_F(OwnClip, SkippedItNeverPays) {
    Request();
    StepSeconds(1);
    Tap(*Scenes::Find("Skip"));
    StepSeconds(10);
    EXPECT_EQ(mRewards, 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Scenes::Find("VideoScreen"));
}

TEST_F(OwnClip, RewardThatThrowsStillUnfreezes) {
    AdManager::Instance->ShowRewardAd("测试", [](AdType, AdCloseType) { throw std::runtime_error("broken"); });
    StepSeconds(10);
    // Taking the fault is needed, as one left over fails the test on teardown. The time scale must
    // recover although the callback never returned normally.
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace gf
