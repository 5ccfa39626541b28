/*
 * Checks how far the player model in User() moves when time passes, in play or away. A test sets
 * jobs, stocks or daily counts going, moves the fixture's clock and compares the model with exact
 * totals. Play runs the game through the seconds, Sleep only moves the clock, and Relaunch
 * restarts the game after a time away that may be negative.
 */
#include "framework/storage/PrefsEx.h"
#include "model/ModelTest.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/TaskRouter.h"
#include "model/player/SaveDataComponent.h"
#include "model/rules/AuctionRules.h"
#include "model/rules/CampaignRules.h"
#include "model/rules/CatchRules.h"
#include "model/rules/DispatchRules.h"
#include "model/rules/EventRules.h"
#include "model/rules/MatingRules.h"
#include "model/rules/PvpRules.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/ShopRules.h"
#include "model/rules/TaskRules.h"
#include "model/rules/TrainRules.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using namespace fixture;

class TimeTest : public ModelTest {
protected:
    void CatchUp(int64_t seconds) {
        Sleep(seconds);
        User().UpdateOffLineData();
    }

    // Starts what ExpectJobsAfter150Seconds checks, except the weather, whose countdown needs no
    // start. The team must have at least three members: two breed and the third trains.
    static void StartEveryJob() {
        const auto team = GainTeam();
        ApiHelper::StartDispatch(kRealm, team);
        ApiHelper::StartMating(team[0], team[1], 0, false);
        ApiHelper::PutOnTrainCock(0, team[2]);
        ApiHelper::StartAuction(kHouse, std::nullopt, false);
        for (const int sling : {kSling, kSling, kFineSling, kFineSling}) ApiHelper::StartMakeSlingShot(sling);
        User().AddPvpRewardBox();
        ApiHelper::UnlockPvpRewardBox(0);
    }

    // Countdowns fall by the full 150, so dispatch goes from 900 to 750 and the auction from 1800
    // to 1650, while training counts upward. Breeding takes 60 seconds and must stop at 0 rather
    // than run on to -90.
    static void ExpectJobsAfter150Seconds() {
        EXPECT_EQ(User().mDispatchInfos[kRealm].downTime, 750);
        EXPECT_EQ(User().mMatingCocks.front().second.downTime, 0);
        EXPECT_EQ(User().mTrainCocks[0].normalSpeedTime, 150);
        EXPECT_EQ(User().mAuctionItemInfos[kHouse].coolTime, 1650);
        EXPECT_EQ(User().mSlingShotInfos[kSling].completeCount, 2);
        EXPECT_EQ(User().mSlingShotInfos[kFineSling].completeCount, 0);
        EXPECT_EQ(User().mSlingShotInfos[kFineSling].downTime, 30);
        EXPECT_EQ(User().FindPvpRewardBox(0)->status, PvpRewardBoxStatus::Unlocked);
        EXPECT_EQ(User().mWeatherDownTime, 3450);
    }
};

TEST_F(TimeTest, JobsRunWhilePlaying) {
    StartEveryJob();
    Play(150);
    ExpectJobsAfter150Seconds();
}

// The totals match those of the test above, so neither the opening nor saving and loading may add
// or lose a second.
TEST_F(TimeTest, JobsRunAsFarWhileTheGameIsClosed) {
    StartEveryJob();
    FinishOpening();
    SaveDataComponent::SaveGameData();
    Relaunch(150);
    ExpectJobsAfter150Seconds();
}

// What a job has done is in the save, so that a restart neither loses it nor does it again.
TEST_F(TimeTest, JobsKeepTheirProgressOverARestart) {
    StartEveryJob();
    FinishOpening();
    Play(30);
    // Calls User() anew each time, so that the second call reads the model as it is after the
    // relaunch.
    const auto progress = [] {
        return std::vector<int64_t>{User().mDispatchInfos[kRealm].downTime,
                                    User().mMatingCocks.front().second.downTime,
                                    User().mTrainCocks[0].normalSpeedTime,
                                    User().mAuctionItemInfos[kHouse].coolTime,
                                    User().mSlingShotInfos[kSling].downTime,
                                    User().FindPvpRewardBox(0)->downTime,
                                    User().mWeatherDownTime};
    };
    const std::vector<int64_t> before = progress();
    SaveDataComponent::SaveGameData();
    Relaunch();
    EXPECT_EQ(progress(), before);
}

TEST_F(TimeTest, JobsWaitForAValidClockAndThenCatchUp) {
    StartEveryJob();
    LoseClock();
    // The jobs stand still without a clock, but the seconds stay owed: the one played after its
    // return brings 149 + 1.
    Play(149);
    EXPECT_EQ(User().mTrainCocks[0].normalSpeedTime, 0);
    RegainClock();
    Play(1);
    ExpectJobsAfter150Seconds();
}

TEST_F(TimeTest, OnlyAGapOfMoreThanFiveSecondsIsCaughtUp) {
    ApiHelper::PutOnTrainCock(0, Gain()->UID);
    // Four seconds asleep and one played make a gap of exactly 5, so only the played second
    // counts.
    Sleep(4);
    Play(1);
    EXPECT_EQ(User().mTrainCocks[0].normalSpeedTime, 1);
    // mNow is in milliseconds. This gap is 5.001 seconds, so 5 whole seconds are added and 1
    // becomes 6.
    mNow += 4001;
    Play(1);
    EXPECT_EQ(User().mTrainCocks[0].normalSpeedTime, 6);
    CatchUp(-kDay);
    EXPECT_EQ(User().mTrainCocks[0].normalSpeedTime, 6);
}

TEST_F(TimeTest, OfflineStamina) {
    // The first point comes when the countdown is used up, and another for each 300 seconds of
    // overrun; the remainder is stored as the new countdown. For {0, 100, 450} the overrun is 350,
    // which gives 1 + 1 points and 50. Stocks are cut to 5, even from 9. The overrun of INT64_MIN
    // does not fit a signed 64-bit number.
    const struct {
        int64_t stamina, countdown, away, expectedStamina, expectedCountdown;
    } cases[] = {
        {3, 100, 99, 3, 1},
        {3, 100, 100, 4, 0},
        {0, 100, 450, 2, 50},
        {3, 100, 1000, 5, 0},
        {9, 100, 100, 5, 0},
        // A countdown that ran on below zero while the stock was full counts as time spent toward the next point.
        {3, -250, 10, 4, 260},
        {2, -3600, 10, 5, 10},
        // As a damaged save may hold: 10 + 2^63 seconds, of which 18 lie in the running interval.
        {0, INT64_MIN, 10, 5, 18}};
    for (const auto& c : cases) {
        User().mPhysicalPower = c.stamina;
        User().mPhysicalPowerDownTime = c.countdown;
        CatchUp(c.away);
        EXPECT_EQ(std::pair(User().mPhysicalPower, User().mPhysicalPowerDownTime),
                  std::pair(c.expectedStamina, c.expectedCountdown));
    }
}

// Stamina drops from 5 to 2, gains a point in the first second and the next one 300 seconds later.
// The spent ticket is still missing after 1 + 199 seconds and back one second later. Play and
// CatchUp are mixed because both must work on the same countdowns.
TEST_F(TimeTest, StocksRefillOnePointAnInterval) {
    Play(20);
    ApiHelper::UpdatePhysicalPower(-3);
    ApiHelper::UpdateCatchEnergy(-3);
    ApiHelper::StartPvpFight();
    // Stamina's countdown ran on while it was full; the tickets' starts with the first one spent.
    Play(1);
    EXPECT_EQ(User().mPhysicalPower, 3);
    CatchUp(199);
    EXPECT_EQ(User().mPvpInfo->pvpChallengeTicketNumber, 4);
    EXPECT_EQ(User().mCatchEnergy, 2);
    Play(1);
    EXPECT_EQ(User().mPvpInfo->pvpChallengeTicketNumber, 5);
    Play(100);
    EXPECT_EQ(User().mPhysicalPower, 4);
    EXPECT_EQ(User().mCatchEnergy, 3);
}

// Play uses one of the 4 fast seconds, so the 10 away split into 3 fast and 7 plain ones: 5 + 15 +
// 7 = 27, which leaves 33 of 60.
TEST_F(TimeTest, BreedingSpeedUpCountsOnlyForItsWindow) {
    const int64_t job = User().AddMatingCock(Gain()->UID, Gain()->UID, 0, false);
    User().mMatingAddSpeedDownTime = 4;
    Play(1);
    CatchUp(10);
    EXPECT_EQ(User().mMatingCocks[job].downTime, 60 - 4 * 5 - 7);
}

TEST_F(TimeTest, GiftBoxExpiresAndReturnsOnlyWhenAsked) {
    Play(1);
    EXPECT_EQ(User().mAdsBoxNumber, 1);
    CatchUp(600);
    EXPECT_EQ(User().mAdsBoxStatus, AdsBoxStatus::Hide);
    User().RefreshAdsBoxStatus();
    EXPECT_EQ(User().mAdsBoxStatus, AdsBoxStatus::Appear);
    CatchUp(100);
    EXPECT_EQ(User().mAdsBoxStatus, AdsBoxStatus::Hide);
    EXPECT_EQ(User().mAdsBoxDownTime, 510);
    EXPECT_EQ(User().mAdsBoxNumber, 1);
}

TEST_F(TimeTest, DailyCountsSurviveARestartAndEndAtLocalMidnight) {
    FinishOpening();
    // Together these calls bring each entry of dailyCounts to exactly 1, so that a counter lost in
    // the save or missed at midnight shows up.
    ApiHelper::EndBattle(0, 1, 1, true);
    ApiHelper::SignIn();
    ApiHelper::BuyProps(1, 1);
    GameFunction::ExecTaskEvent(TaskType::KnockDownOnce, 0, 1);
    User().ReceiveDialyTaskReward(0);
    ApiHelper::StartDispatch(kRealm, GainTeam());
    ApiHelper::QuicklyCompleteDispatch(kRealm);
    ApiHelper::StartAuction(kHouse, std::nullopt, false);
    ApiHelper::RefreshAuctionCoolTime(kHouse);
    ApiHelper::UpdateLotteryRollNumber(1);
    User().RefreshBeautyInfo(1, 1);
    User().ShowFiveStar();
    User().RefreshPvpPropageanda(true);
    const auto dailyCounts = [] {
        UserModel& user = User();
        return std::vector<int64_t>{user.mIsSignIn,
                                    user.mShopItemInfos[1].buyTimes,
                                    std::ssize(user.mDailyTasks),
                                    std::ssize(user.mDailyTaskRewards),
                                    user.mDispatchInfos[kRealm].skipTimes,
                                    user.mAuctionItemInfos[kHouse].refreshTimes,
                                    user.mLottryCount,
                                    user.mBeautyTimes,
                                    user.mIsShowFiveStar,
                                    user.mIsOpened};
    };
    SaveDataComponent::SaveGameData();

    // The fixture starts at 10:00 local time, 14 hours before midnight. The relaunch stops just
    // short of it and the 120 seconds of play cross it.
    Relaunch(14 * kHour - 30);
    EXPECT_THAT(dailyCounts(), testing::Each(1));
    EXPECT_EQ(User().mLoginIndex, 1);
    Play(120);
    EXPECT_THAT(dailyCounts(), testing::Each(0));
    EXPECT_EQ(User().mLoginIndex, 2);

    ApiHelper::SignIn();
    SaveDataComponent::SaveGameData();
    Relaunch(-kDay);
    EXPECT_TRUE(User().mIsSignIn);
}

TEST_F(TimeTest, WithoutTimeServersADeviceClockSetBackAndForthCountsNoDayTwice) {
    FinishOpening();
    ApiHelper::SignIn();
    SaveDataComponent::SaveGameData();
    // The clock swings between yesterday and today, and neither arrival may clear the sign-in. It
    // ends on the first day, so the further day after the loop is really new.
    for (const int64_t away : {-kDay, kDay, -kDay, kDay}) {
        Relaunch(away);
        Play(120);
        EXPECT_TRUE(User().mIsSignIn) << away;
        EXPECT_EQ(User().mLoginIndex, 1) << away;
        SaveDataComponent::SaveGameData();
    }
    Relaunch(kDay);
    Play(120);
    EXPECT_FALSE(User().mIsSignIn);
    EXPECT_EQ(User().mLoginIndex, 2);
}

TEST_F(TimeTest, WithoutTimeServersAMarkFarAheadOfTheDeviceClockStopsNoDays) {
    FinishOpening();
    // Unlike the single day in the test above, a mark this far ahead must not be waited for, or no
    // new day would begin until the clock had reached it.
    const std::function<void()> marksAhead[] = {
        // One visit with the device clock a year ahead.
        [this] {
            Relaunch(365 * kDay);
            Play(120);
            SaveDataComponent::SaveGameData();
            Relaunch(-365 * kDay);
        },
        [this] {
            PrefsEx::SetString(ReflashDataManager::LASH_LOGIN_TIME_KYE, "9999999999999999");
            PrefsEx::Save();
            Relaunch();
        },
    };
    for (const auto& markAhead : marksAhead) {
        markAhead();
        ApiHelper::SignIn();
        EXPECT_TRUE(User().mIsSignIn);
        SaveDataComponent::SaveGameData();
        Relaunch(kDay);
        Play(120);
        EXPECT_FALSE(User().mIsSignIn);
    }
}

// The start is a Monday at 10:00, so the season ends 6 days and 14 hours later, less one second.
// The first check falls on Sunday at 10:01, the second a day after it.
TEST_F(TimeTest, SeasonEndsOnSundayNightAndKeepsTheChests) {
    EXPECT_EQ(User().mPvpOverTimeSpan, kStartTime + (6 * kDay + 14 * kHour - 1) * 1000);
    User().mPvpInfo->pvpScore = 70;
    User().AddPvpRewardBox();
    ApiHelper::ReceivePvpLevelReward(11);
    Sleep(6 * kDay);
    Play(60);
    EXPECT_EQ(GameFunction::GetPvpEndDownTime(), User().mPvpOverTimeSpan);
    EXPECT_EQ(User().mPvpInfo->pvpScore, 70);

    Sleep(kDay);
    Play(60);
    EXPECT_EQ(User().mPvpInfo->pvpScore, 0);
    EXPECT_FALSE(User().mPvpInfo->pvpLevelRewardInfos.at(11).isReceived);
    EXPECT_TRUE(User().FindPvpRewardBox(0));
}

TEST_F(TimeTest, PlayerMadeWithoutAClockKeepsTheFirstSeason) {
    LoseClock();
    Relaunch();
    // An end of 0 means that no season has been dated yet. Taken for a season long over, it would
    // wipe the 70 points once the clock returns.
    ASSERT_EQ(User().mPvpOverTimeSpan, 0);
    User().mPvpInfo->pvpScore = 70;
    RegainClock();
    User().RefreshNextDayData();
    EXPECT_EQ(User().mPvpInfo->pvpScore, 70);
    EXPECT_GT(User().mPvpOverTimeSpan, mNow);
}

}  // namespace
}  // namespace gf
