/*
 * Checks how game events reach the three systems that count them: daily tasks, the main quest and
 * achievements. A test sets its own table rows, raises an event directly through ExecTaskEvent or
 * by calling a rule function, and then compares the player's counters. The player state is shared
 * by all steps of a test, so rows and counters are set again wherever a loop runs several cases.
 * Further tests cover the claiming of rewards, the sign-in calendar and rewarded ads.
 */
#include "model/ModelTest.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/TaskRouter.h"
#include "model/rules/AuctionRules.h"
#include "model/rules/BuildingRules.h"
#include "model/rules/CampaignRules.h"
#include "model/rules/CatchRules.h"
#include "model/rules/CockRules.h"
#include "model/rules/DispatchRules.h"
#include "model/rules/FeedingRules.h"
#include "model/rules/MatingRules.h"
#include "model/rules/PvpRules.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/ShopRules.h"
#include "model/rules/TaskRules.h"
#include "model/rules/TrainRules.h"
#include "services/AdManager.h"
#include "services/FakeServices.h"
#include "services/NetConfigManager.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using namespace fixture;
using enum TaskType;

class TasksTest : public ModelTest {
protected:
    // Daily tasks do not count at stage 1, as DailyTiersNeedTheModuleAndThePointsAndPayOnce shows,
    // so the tests start at stage 2.
    TasksTest() { User().mGameLevelID = 2; }

    // `condition` is compared with the value that an event carries, and -1 accepts any value.
    // `number` is how much has to be reached.
    static Static_GuideTask_t Task(TaskType type, int condition, int number) {
        return {.Type = Code(type), .FinishCondition = condition, .CompleteNumber = number, .Des = "done"};
    }
    static Static_Achievement_t Achievement(int id, TaskType type, int condition, int number) {
        return {.ID = id, .Type = Code(type), .CompleteCondition = condition, .CompleteNumber = number};
    }
    static bool IsQuestComplete() { return User().mGuideTaskInfo->mGuideTaskStatus == TaskStatus::Complete; }
    // An achievement that no event has reached reads as 0.
    static int64_t Progress(int achievementID) { return User().mAchievementInfos[achievementID].times; }

    // Collects a finished task, so that `next` begins.
    static void MoveOnTo(const Static_GuideTask_t& next) {
        // An empty task stands first and is marked complete by hand, so that claiming it goes
        // through the real change of task. That change is where the new task counts what the
        // player already has; setting the quest directly would skip it.
        SetQuest({Task(None, 0, 0), next});
        User().mGuideTaskInfo->mGuideTaskStatus = TaskStatus::Complete;
        ApiHelper::ReceiveGuideTaskReward(1);
    }
};

TEST_F(TasksTest, EachEventReachesOnlyItsOwnSystems) {
    // StandUpOnce is the case that no system takes; the others cover different mixtures of the
    // three.
    const struct {
        TaskType type;
        bool daily, quest, achievement;
    } cases[] = {{KnockDownOnce, true, false, false}, {ReleaseSkillOnce, true, true, false},
                 {StandUpOnce, false, false, false},  {MatingOnce, true, true, true},
                 {GainCockOnce, false, true, true},   {PvpLevel, false, false, true},
                 {ShopBuyOnce, false, true, false},   {OnceDiamond, false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Code(c.type));
        SetQuest({Task(c.type, -1, 1)});
        // The type's code doubles as the achievement id, so each case reads a counter of its own
        // and progress from an earlier case cannot help it.
        Tables::Achievement.SetRows({Achievement(Code(c.type), c.type, -1, 1)});
        // The event carries the value 5, which the condition -1 of both rows lets through, and an
        // amount of 1.
        GameFunction::ExecTaskEvent(c.type, 5, 1);
        EXPECT_EQ(User().mDailyTasks.contains(c.type), c.daily);
        EXPECT_EQ(IsQuestComplete(), c.quest);
        EXPECT_EQ(Progress(Code(c.type)) == 1, c.achievement);
    }
}

// Every type that the router takes somewhere is paired with the operation that raises it, so that an operation that
// stops raising its event fails here and not only as a main quest that no longer moves on, and a new type cannot be
// routed without being paired.
TEST_F(TasksTest, EachOperationRaisesItsEvent) {
    const auto gain = [] { Gain(); };
    const auto winTheNextStage = [] {
        // Group and stage are read when the operation runs, so it wins whichever stage the player
        // has reached by then.
        ApiHelper::EndBattle(Gain()->UID, User().mGameGroupID, User().mGameLevelID, true);
    };
    const auto earnDailyPoints = [] {
        // Two falls are enough for the first daily chest.
        for (int i = 0; i < 2; ++i) GameFunction::ExecTaskEvent(KnockDownOnce, 0, 1);
    };
    const struct Case {
        TaskType type;
        // The operation, or where outside the rule book the event is raised.
        const char* name;
        // Left empty for events that no rule function raises; the loop then skips the row, which
        // still counts as a pairing.
        std::function<void()> operation;
        bool daily, quest, achievement;
        // What the task and the achievement ask of the event; a purchase counts when its price is at most that.
        int questCondition = -1, achievementCondition = -1;
    } cases[] = {
        {KnockDownOnce, "a fall in a fight"},
        {ReleaseSkillOnce, "a skill in a fight"},
        {CatchEventEggCount, "an event egg on the catching field"},
        {CritOnce, "nothing: no task of the tables asks for it"},
        {SellCockOnce, "nothing: no task of the tables asks for it"},
        {MatingOnce, "breed",
         [] { ApiHelper::CompleteMating(User().AddMatingCock(Gain()->UID, Gain()->UID, 0, false)); }, true, true, true},
        {CatchCockOnce, "catch", [] { ApiHelper::CatchEgg(kEgg, kSling, false, 2); }, true, true, true},
        {GainCockOnce, "gain a rooster", gain, false, true, true},
        {HaveCockChildIndexCount, "gain a rooster", gain, false, true, false, 0},
        {HaveCockLevelCount, "gain a rooster", gain, false, true, true, 1, 1},
        {HaveCockGrowCount, "gain a rooster", gain, false, true, true, 1, 1},
        {HaveCockTypeCount, "gain a rooster", gain, false, true, true, Code(Heterogeneity::Normal),
         Code(Heterogeneity::Normal)},
        {HaveCockQualityCount, "gain a rooster", gain, false, true, true, 15, 15},
        {PvpGainLimitCock, "win an arena-only rooster",
         [] {
             // No species of the test tables is assumed to be arena-only, so a copy of kFighter
             // gets the next id and that way of gaining. The whole table is copied first because
             // SetRows replaces all rows.
             std::vector<Static_Cock_t> species = Tables::Cocks.mDatas;
             species.push_back(*Tables::Cocks.GetCock(kFighter));
             species.back().ID = kFighter + 1;
             species.back().GainType = Code(GainCockAccess::PvpLimit);
             Tables::Cocks.SetRows(std::move(species));
             ApiHelper::ReceiveCatchCock(kFighter + 1, 0, GainCockPath::Pvp, CockKindType::None, -1);
         },
         false, false, true},
        {TrainCockOnce, "train", [] { ApiHelper::PutOnTrainCock(0, Gain()->UID); }, true, true, false},
        {FeedingCookOnce, "feed",
         [] {
             User().mProps[kFeed] = 1;
             ApiHelper::FeedingCock(Gain()->UID, kFeed);
         },
         true, true, false},
        {AdsOnce, "watch a video",
         [this] {
             // The fake has to be installed before AdManager is initialised, and the second played
             // at the end lets the result of the video arrive.
             FakeSdk& sdk = FakeSdk::Install();
             Node::Create("Ads")->AddComponent<AdManager>()->Init();
             GameFunction::ShowRewardAd("test", [] {});
             sdk.PlayWholeVideo();
             Play(1);
         },
         true, true, false},
        {OnceGold, "earn gold", [] { ApiHelper::UpdateGold(10); }, false, true, true},
        {OnceDiamond, "earn diamonds", [] { ApiHelper::UpdateDiamond(10); }, false, true, true},
        {GameLevelOnce, "win a stage", winTheNextStage, false, true, true},
        {GameLevelID, "win a stage", winTheNextStage, false, true, true},
        {AuctionOnce, "enter an auction", [] { ApiHelper::StartAuction(kHouse, std::nullopt, true); }, false, true,
         true},
        {AuctionSellOnce, "sell at auction",
         [] { ApiHelper::AuctionSellCock({.id = Gain()->UID, .type = AuctionType::Cock, .price = 100}, 130); }, false,
         false, true},
        {AuctionBuyOnce, "buy at auction",
         [] { ApiHelper::AuctionBuyOnce({.id = kChef, .type = AuctionType::Statue, .count = 1, .price = 100}, 80); },
         false, false, true, -1, 1000},
        {ShopBuyOnce, "buy in the shop",
         [] {
             ApiHelper::RefreshShopByGuide();
             ApiHelper::BuyProps(1, 1);
         },
         false, true, false},
        {DispatchOnce, "send an expedition", [] { ApiHelper::StartDispatch(kRealm, GainTeam()); }, false, true, false},
        {MakeSlingshotOnce, "order a slingshot", [] { ApiHelper::StartMakeSlingShot(kSling); }, false, true, false},
        {UpgradeBuildOnce, "upgrade the egg hill",
         [] {
             User().mProps[kWood] = 2;
             User().mProps[kBrick] = 1;
             ApiHelper::UpgradeLevelCatch(false);
         },
         false, true, false},
        {ReceiveDailyTaskOnce, "claim a daily chest",
         [earnDailyPoints] {
             // The points must be there before the claim, or it would be refused and raise
             // nothing. The falls enter the daily tasks under their own type, so the check for
             // this row's type still expects none.
             earnDailyPoints();
             ApiHelper::ReceiveDialyTaskReward(0);
         },
         false, true, false},
        {PvpLevel, "rise an arena tier",
         [] {
             for (int fight = 0; fight < 2; ++fight) {
                 ApiHelper::StartPvpFight();
                 ApiHelper::EndPvpFight(true);
             }
         },
         false, false, true},
    };
    // The loop follows the router's list and not the table above, so a newly routed type without a
    // row is noticed.
    for (const TaskType type : GameFunction::RoutedTaskTypes()) {
        const auto c = std::ranges::find(cases, type, &Case::type);
        // Must stop the test, as `c` is dereferenced right after it.
        ASSERT_NE(c, std::end(cases)) << "nothing here raises task type " << Code(type);
        if (!c->operation) continue;
        SCOPED_TRACE(c->name);
        SetQuest({Task(type, c->questCondition, 1)});
        Tables::Achievement.SetRows({Achievement(Code(type), type, c->achievementCondition, 1)});
        // The quest and achievement rows are replaced for each case, but the daily counters would
        // carry over from operations that raise several events.
        User().mDailyTasks.clear();
        c->operation();
        EXPECT_EQ(User().mDailyTasks.contains(type), c->daily);
        EXPECT_EQ(IsQuestComplete(), c->quest);
        // Asks only whether the event arrived, since one operation may raise it several times or
        // with a larger amount.
        EXPECT_EQ(Progress(Code(type)) > 0, c->achievement);
    }
}

TEST_F(TasksTest, MainQuestCountsMatchingEventsAndPaysOnce) {
    Static_GuideTask_t breed = Task(MatingOnce, 2, 2);
    breed.RewardProps = "6101";
    breed.RewardPropsCount = "3";
    SetQuest({breed});
    // Only generation 2 meets the condition, so these two events count as one of the two needed
    // and the claim is still refused.
    for (const int generation : {1, 2}) GameFunction::ExecTaskEvent(MatingOnce, generation, 1);
    EXPECT_REFUSED(ApiHelper::ReceiveGuideTaskReward(1, Answer()), "请完成任务后领取奖励");
    GameFunction::ExecTaskEvent(MatingOnce, 2, 1);
    ApiHelper::ReceiveGuideTaskReward(1, Answer());
    EXPECT_THAT(Shown(), ElementsAre("quest done", "+3 of 6101", "= 0"));
    // The claim has moved the quest on, so the same task is turned down as no longer current
    // rather than paid twice.
    EXPECT_REFUSED(ApiHelper::ReceiveGuideTaskReward(1, Answer()), "不是当前正在进行的任务");
}

TEST_F(TasksTest, NewTaskCountsWhatThePlayerAlreadyHas) {
    Gain(kChef);
    // 70 gold are earned before the achievement row exists and 30 after it. The quest and the
    // achievement both arrive at 100, so the total earned is kept apart from the rows, and the 500
    // gold of a new player are not part of it.
    ApiHelper::UpdateGold(70);
    Tables::Achievement.SetRows({Achievement(1, OnceGold, 101, 1000)});
    ApiHelper::UpdateGold(30);
    // The player stands at stage 2, so 1001 is behind them and 1002 is not. The one kChef meets
    // quality 14 once but not twice.
    const std::pair<Static_GuideTask_t, bool> cases[] = {{Task(GameLevelID, 1001, 1), true},
                                                         {Task(GameLevelID, 1002, 1), false},
                                                         {Task(HaveCockQualityCount, 14, 1), true},
                                                         {Task(HaveCockQualityCount, 14, 2), false},
                                                         {Task(HaveCockGrowCount, 600, 1), true},
                                                         {Task(HaveCockLevelCount, 2, 1), false},
                                                         {Task(UpgradeBuildOnce, Code(BuildingType::Train), 1), true},
                                                         {Task(OnceGold, 101, 100), true}};
    for (const auto& [task, isMet] : cases) {
        MoveOnTo(task);
        EXPECT_EQ(IsQuestComplete(), isMet) << task.Type;
    }
    // Still 100 after eight changes of task: counting for a new quest must not add to the
    // achievement.
    EXPECT_EQ(Progress(1), 100);
}

TEST_F(TasksTest, NewTaskIsNoEventForTheOtherSystems) {
    Tables::Achievement.SetRows({Achievement(1, PvpGainLimitCock, -1, 5)});
    // Daily tasks take a feeding event and achievements take an arena-only rooster. If starting
    // such a task raised its event, one of the two checks below would show it.
    MoveOnTo(Task(FeedingCookOnce, -1, 1));
    MoveOnTo(Task(PvpGainLimitCock, -1, 1));
    EXPECT_THAT(User().mDailyTasks, IsEmpty());
    EXPECT_EQ(Progress(1), 0);
}

TEST_F(TasksTest, AddingAchievementsStopAtTheGoalAndCountingOnesStayComplete) {
    Tables::Achievement.SetRows({Achievement(1, GainCockOnce, 13, 2), Achievement(2, HaveCockQualityCount, 13, 2)});
    // The braces are evaluated in full before the loop starts, so all three roosters are owned
    // together before the first is sold.
    for (const int64_t uid : {Gain(kChef)->UID, Gain(kChef)->UID, Gain(kChef)->UID}) ApiHelper::SellCock(uid);
    // Gaining a rooster counts the owned ones again. None left is of quality 13, so the second
    // achievement falls to 0 yet stays complete, while the first, which adds up three gains, stops
    // at its goal of 2.
    Gain(kPlain);
    EXPECT_EQ(Progress(1), 2);
    EXPECT_EQ(Progress(2), 0);
    EXPECT_TRUE(User().mAchievementInfos[2].isComplete);
}

TEST_F(TasksTest, OneDealAdvancesEachPassingAchievementOnce) {
    // A sale passes when its price is at least the condition, a purchase when it is at most that.
    // The closing prices 130 and 80 decide, not the 100 asked: 120 lets the sale through and 131
    // does not, 80 lets the purchase through and 79 does not.
    Tables::Achievement.SetRows({Achievement(1, AuctionSellOnce, 120, 5), Achievement(2, AuctionSellOnce, 120, 9),
                                 Achievement(3, AuctionSellOnce, 131, 5), Achievement(4, AuctionBuyOnce, 80, 5),
                                 Achievement(5, AuctionBuyOnce, 79, 5)});
    ApiHelper::AuctionSellCock({.id = Gain()->UID, .type = AuctionType::Cock, .price = 100}, 130);
    ApiHelper::AuctionBuyOnce({.id = kChef, .type = AuctionType::Statue, .count = 1, .price = 100}, 80);
    EXPECT_THAT((std::vector{Progress(1), Progress(2), Progress(3), Progress(4), Progress(5)}),
                ElementsAre(1, 1, 0, 1, 0));
}

TEST_F(TasksTest, DailyTiersNeedTheModuleAndThePointsAndPayOnce) {
    const auto knockDown = [](int times) {
        while (times-- > 0) GameFunction::ExecTaskEvent(KnockDownOnce, 0, 1);
    };
    User().mGameLevelID = 1;
    // These two falls would be enough for tier 0 if they counted, but at stage 1 they are lost, as
    // the refusal after the switch to stage 2 shows.
    knockDown(2);
    User().mGameLevelID = 2;
    EXPECT_REFUSED(ApiHelper::ReceiveDialyTaskReward(0, Answer()), "未达到奖励条件");
    knockDown(4);
    // Tier 1 can be claimed while tier 0 is still open; tiers need not be taken in order.
    ApiHelper::ReceiveDialyTaskReward(1);
    EXPECT_EQ(User().mDiamond, 15);
    EXPECT_REFUSED(ApiHelper::ReceiveDialyTaskReward(1, Answer()), "该任务已经领取");
    EXPECT_REFUSED(ApiHelper::ReceiveDialyTaskReward(2, Answer()), "未达到奖励条件");
}

TEST_F(TasksTest, SignInCalendarRepeats) {
    for (int day = 0; day < 3; ++day) {
        ApiHelper::SignIn();
        EXPECT_REFUSED(ApiHelper::SignIn(Answer()), "今日已签到");
        // Stands for the change of day. Without it the next round's sign-in would be refused.
        ReflashDataManager::Instance->ResetData();
    }
    // Three sign-ins bring 200 gold on top of the first 500, two of kWood and one rooster beside
    // the starter.
    EXPECT_EQ(User().mGold, 700);
    EXPECT_EQ(User().GetPropsCount(kWood), 2);
    EXPECT_EQ(User().mCocks.size(), 2u);
}

TEST_F(TasksTest, OnlyAFinishedAdPaysAndCounts) {
    FakeSdk& sdk = FakeSdk::Install();
    Node::Create("Ads")->AddComponent<AdManager>()->Init();
    // With the lottery open, a finished ad also adds to mLottryCount, which is checked at the end.
    NetConfigManager::Instance->mIsLotteryActiveOpen = true;
    int paid = 0;
    GameFunction::ShowRewardAd("test", [&] { ++paid; });
    // Shown and closed with no reward in between, as when the player breaks off the video.
    sdk.video->OnRewardedAdShow();
    sdk.video->OnRewardedAdClosed();
    // Time is played before the check too, so that a payment arriving late would still be seen.
    Play(1);
    EXPECT_EQ(paid, 0);

    GameFunction::ShowRewardAd("test", [&] { ++paid; });
    sdk.PlayWholeVideo();
    Play(1);
    EXPECT_EQ(paid, 1);
    // Two ads were started, but only the finished one may count.
    EXPECT_EQ(User().mDailyTasks[AdsOnce], 1);
    EXPECT_EQ(User().mLottryCount, 1);
}

}  // namespace
}  // namespace gf
