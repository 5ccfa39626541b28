/*
 * Drives the hub scene through its timed refresh: the red dots, the pop-ups on arrival and the
 * lottery button. Tests set up the player and the tables, enter the main scene and step the game
 * clock past a refresh before looking. LateConfig adds a loopback server whose answer waits on a
 * condition variable, so that the configuration arrives after the scene is built.
 */
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/assets/Assets.h"
#include "framework/dialogs/DialogManager.h"
#include "model/run/RunningManager.h"
#include "services/LoopbackServer.h"
#include "services/NetConfigManager.h"
#include "support/GameTest.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

namespace Tables = StaticDataInterface;

class HubTest : public GameTest {
protected:
    HubTest() {
        Enter(Constant::StartScene);
        FinishTutorial();
        User().mAdsBoxStatus = AdsBoxStatus::Hide;
        User().mAdsBoxDownTime = 9999;
    }

    // The stage that unlocks a module still counts as locked, so this goes one past it.
    static void Open(OpenModuleType module) { SetStage(Tables::GameLevel.GetUnlockModuelLevel(module) + 1); }

    // After the next refresh.
    static bool HasDot(std::string_view owner) {
        // Just over a second, so that at least one refresh falls within the wait.
        StepSeconds(1.1f);
        return Scenes::Find(owner)->FindDescendant("RedDot")->IsActive();
    }
};

// The dot follows the stage at the next refresh, but the locked look is set on entering the scene,
// so unlocking during a visit changes only the first.
TEST_F(HubTest, ALockedBuildingHasNoDotAndKeepsItsLookUntilTheNextVisit) {
    SetStage(Tables::GameLevel.GetUnlockModuelLevel(OpenModuleType::Train));
    Enter(Constant::MainScene);
    const auto looksLocked = [] { return Scenes::Find("train")->FindDescendant("Locked")->IsActive(); };
    EXPECT_FALSE(HasDot("train"));

    Open(OpenModuleType::Train);
    EXPECT_TRUE(HasDot("train"));
    EXPECT_TRUE(looksLocked());
    Enter(Constant::MainScene);
    EXPECT_FALSE(looksLocked());
}

// A locked building hides its dot, save the auction house, which leaves its dot as it stands.
TEST_F(HubTest, ALockedAuctionHouseLeavesItsDotAlone) {
    // The lower of the two stages keeps both buildings locked. Both dots are then switched on by
    // hand, so that a refresh that hides one can be told from a refresh that leaves it alone.
    SetStage(std::min(Tables::GameLevel.GetUnlockModuelLevel(OpenModuleType::Train),
                      Tables::GameLevel.GetUnlockModuelLevel(OpenModuleType::Auction)));
    Enter(Constant::MainScene);
    for (const char* building : {"train", "auction"}) Scenes::Find(building)->FindDescendant("RedDot")->SetActive(true);
    EXPECT_FALSE(HasDot("train"));
    EXPECT_TRUE(HasDot("auction"));
}

TEST_F(HubTest, BuildingDotsShowWhatIsReadyAndIgnoreWhatIsStillLocked) {
    Open(OpenModuleType::Auction);
    Enter(Constant::MainScene);
    const int house = Tables::AuctionShop.mDatas.front().ID;
    // Expeditions are keyed by the code of the module that opens them.
    const int realm = Code(OpenModuleType::Dispatch1);
    const int sling = 9001;
    const auto setWait = [&](int seconds) {
        User().mAuctionItemInfos[house].coolTime = seconds;
        User().mDispatchInfos[realm].downTime = seconds;
        User().mMatingCocks[1].downTime = seconds;
        // The four buildings share one wait: at 999 seconds nothing is ready, at 0 everything is.
        // The slingshot also changes its state from 1 to 2.
        User().mSlingShotInfos[sling] = {sling, seconds > 0 ? 1 : 2, 2, seconds};
    };
    setWait(999);
    for (const char* building : {"auction", "dispatch", "mating", "workshop"})
        EXPECT_FALSE(HasDot(building)) << building;
    setWait(0);
    for (const char* building : {"auction", "dispatch", "mating", "workshop"})
        EXPECT_TRUE(HasDot(building)) << building;
}

// Two knock-downs meet the task's condition of 2 and earn its 40 points, enough for the first
// chest. The dot still needs the daily tasks to be open, and goes once chest 0 is taken.
TEST_F(HubTest, TheTaskDotShowsWhileAnEarnedChestIsUnopened) {
    Tables::DailyTask.SetRows({{.ID = 1, .TaskType = 101, .FinishCondition = 2, .Des = "", .RewardPoint = 40}});
    User().mDailyTasks[TaskType::KnockDownOnce] = 2;
    Enter(Constant::MainScene);
    EXPECT_FALSE(HasDot("task"));
    Open(OpenModuleType::DailyTask);
    EXPECT_TRUE(HasDot("task"));
    User().ReceiveDialyTaskReward(0);
    EXPECT_FALSE(HasDot("task"));
}

// With two of part 10001 in stock, the recipe that wants three is passed over and the ready one
// behind it lights the dot. A recipe whose rooster is not owned ends the search, so the same ready
// recipe goes unnoticed.
TEST_F(HubTest, TheMechaDotStopsAtTheFirstRecipeWithoutARooster) {
    const int owned = User().mCocks.begin()->second->ID;
    const Static_ComboCock_t ready{1, "10001", "2", owned}, shortOfParts{2, "10001", "3", owned};
    const Static_ComboCock_t noRooster{3, "10001", "1", 4};
    User().mProps[10001] = 2;
    Enter(Constant::MainScene);
    Tables::ComboCock.SetRows({shortOfParts, ready});
    EXPECT_TRUE(HasDot("mecha"));
    Tables::ComboCock.SetRows({noRooster, ready});
    EXPECT_FALSE(HasDot("mecha"));
}

TEST_F(HubTest, PopUpsOpenOnceAndTheGiftBoxWaitsForTheRatingPrompt) {
    SetStage(Tables::Configs.GetIntDataById("AdsStayGameLevel") + 1);
    User().mAdsBoxStatus = AdsBoxStatus::Appear;
    RunningManager::Instance->IsOpenFiveStar = true;
    Enter(Constant::MainScene);
    StepSeconds(2);
    EXPECT_TRUE(IsOpen(Constant::FiveStarAppraiseDialog));
    EXPECT_FALSE(IsOpen(Constant::AdsRewardDialog));

    DialogManager::Instance->DestroyAllDialog();
    // Asking for the prompt again within the same visit has no effect, which leaves the way clear
    // for the gift box.
    RunningManager::Instance->IsOpenFiveStar = true;
    StepSeconds(2);
    EXPECT_FALSE(IsOpen(Constant::FiveStarAppraiseDialog));
    EXPECT_TRUE(IsOpen(Constant::AdsRewardDialog));

    Enter(Constant::MainScene);
    StepSeconds(2);
    EXPECT_FALSE(DialogManager::Instance->IsDialogExist());
}

// The request is used up by the first arrival, so the second visit opens nothing. After the dialog
// is destroyed the hub needs a frame to show again.
TEST_F(HubTest, ARequestedDialogOpensOnOneArrivalAndAFullScreenOneHidesTheHub) {
    Assets::AddText(AssetKind::Xml, "Test/BaseDialog", R"(<BaseDialog mHideLowerDialog="true"/>)");
    RunningManager::Instance->OpenDialog = "Test/BaseDialog";
    Enter(Constant::MainScene);
    EXPECT_FALSE(IsShown("hub"));
    DialogManager::Instance->DestroyDialog("Test/BaseDialog");
    StepFrames();
    EXPECT_TRUE(IsShown("hub"));

    Enter(Constant::MainScene);
    EXPECT_FALSE(IsOpen("Test/BaseDialog"));
}

// The remote configuration holds back its answer until the village is built.
class LateConfig : public GameTest {
protected:
    LateConfig() {
        Enter(Constant::StartScene);
        FinishTutorial();
        Enter(Constant::MainScene);
    }
    ~LateConfig() override {
        // A handler may still be waiting for the release. Letting it go first spares Stop the wait
        // of up to five seconds.
        Release();
        mServer.Stop();
    }

    // The flag is set under the lock that the waiting handler holds while it tests it, so a
    // release before the request arrives is not lost.
    void Release() {
        const std::lock_guard lock(mMutex);
        mIsReleased = true;
        mReleased.notify_all();
    }

    std::mutex mMutex;
    std::condition_variable mReleased;
    bool mIsReleased = false;

private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        if (request.path != "/services/loadConfig") return response.set_content(R"({"code":1})", "application/json");
        std::unique_lock lock(mMutex);
        // The limit keeps a test that never releases from hanging.
        mReleased.wait_for(lock, std::chrono::seconds(5), [this] { return mIsReleased; });
        response.set_content(R"({"code":0,"config":{"lotteryStartTime":"2020-01-01","lotteryEndTime":"2099-12-31"}})",
                             "application/json");
    }

    // Declared last, so the mutex, condition and flag exist before the server can call Serve and
    // are destroyed after it.
    LoopbackServer mServer{[this](const auto& request, auto& response) { Serve(request, response); }};
};

TEST_F(LateConfig, TheLotteryButtonFollowsTheConfigurationThatArrivesLater) {
    StepSeconds(1.1f);
    EXPECT_FALSE(IsShown("lottery"));
    Release();
    // The answer comes in on another thread in real time, so each round sleeps for 10 ms and then
    // steps the game to let it take the result in: about three seconds over 300 rounds.
    ASSERT_TRUE(RepeatUntil([] { return NetConfigManager::Instance->mIsLotteryActiveOpen; }, 300,
                            [] {
                                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                StepFrames();
                            }));
    // The button changes at the hub's next refresh, not when the configuration arrives.
    StepSeconds(1.1f);
    EXPECT_TRUE(IsShown("lottery"));
}

}  // namespace
}  // namespace gf
