/*
 * Drives player-versus-player matchmaking, fights, rank rewards and chests through ApiHelper, with
 * a fake server that plays the team back as its own rival. A search posts the line-up, and the
 * opponent it finds lands in the fields of Running(), while tickets, score and chests live in the
 * user's PvpInfo. Tips and answers share one ordered log, so a test checks their order along with
 * their content. A refusal is answered at once, but a search that goes ahead is answered only
 * while Play runs the clock.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "model/ModelTest.h"
#include "model/formulas/Stats.h"
#include "model/records/CockInfo.h"
#include "model/records/RewardInfo.h"
#include "model/rules/PvpRules.h"
#include "services/LineUp.h"
#include "services/Services.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using namespace fixture;

// Matches the player against their own line-up, under a name that counts the requests.
struct MirrorServer final : InProcessServer {
    // Throws before anything is recorded, so a failed request leaves both the last body and the
    // count as they were.
    std::string Answer(std::string_view, std::string_view body) override {
        if (isDown) throw std::runtime_error("down");
        request = nlohmann::json::parse(body);
        // The count starts at 1, so the third request gets "rival 3" and a test can tell which
        // reply was taken. Echoing cockInfo gives the rival the very roosters that were sent, UIDs
        // included.
        const nlohmann::json reply{{"code", 0},
                                   {"score", 77},
                                   {"name", fmt::format("rival {}", ++requests)},
                                   {"cockInfo", request["cockInfo"]}};
        return reply.dump();
    }

    nlohmann::json request;
    int requests = 0;
    bool isDown = false;
};

class PvpTest : public ModelTest {
protected:
    // The members are initialised before this body runs, so mServer already points to the server.
    // Ownership passes to offlineServer here, and the bare pointer stays for the tests to steer
    // the server with.
    PvpTest() { Services::Current().offlineServer.reset(mServer); }

    static PvpInfo& Pvp() { return *User().mPvpInfo; }

    const std::vector<int64_t> mTeam = GainTeam();
    MirrorServer* mServer = new MirrorServer;
};

TEST_F(PvpTest, SearchNeedsATicketATeamAndTheTime) {
    // A UID of 0 is an unfilled place, so two roosters do not make a team.
    EXPECT_REFUSED(ApiHelper::StartPvpMatch({mTeam[0], mTeam[1], 0}, Answer()), "请先选择斗鸡");
    LoseClock();
    EXPECT_REFUSED(ApiHelper::StartPvpMatch(mTeam, Answer()), "网络已断开,请检查网络");
    // The ticket check comes first: the team is empty and the clock is still lost, yet the answer
    // is the shortage. Its code is 11, which is why EXPECT_REFUSED, with its 10, does not fit
    // here.
    Pvp().pvpChallengeTicketNumber = 0;
    ApiHelper::StartPvpMatch({}, Answer());
    EXPECT_THAT(Shown(), ElementsAre("挑战票不足", "= 11"));
    ApiHelper::AddPvpChallengeTicket();
    EXPECT_EQ(Pvp().pvpChallengeTicketNumber, 5);
}

TEST_F(PvpTest, QuickReplyIsHeldBackAndThenUsed) {
    // The draw sets how many seconds the reply is held back: nothing shows after 2, and the answer
    // is there by 4.
    Script({3});
    ApiHelper::StartPvpMatch(mTeam, Answer());
    Play(2);
    EXPECT_THAT(Shown(), IsEmpty());
    Play(2);
    EXPECT_THAT(Shown(), ElementsAre("= 0"));
    EXPECT_EQ(mServer->request["fightPower"], 900);
    EXPECT_EQ(Running().PvpEnemyScore, 77);
    // The mirror returns the player's own roosters, so equal UIDs show that the line-up keeps its
    // order on the way there and back.
    EXPECT_EQ(Running().PvpEnemyCocks.at(2).UID, mTeam[2]);
    EXPECT_EQ(Running().PvpEnemyCocks.at(2).GetRealData()->hp, 800);
}

TEST_F(PvpTest, CancelledSearchNeverAnswersAndLeavesNothingForTheNext) {
    ApiHelper::StartPvpMatch(mTeam, Answer());
    Play(1);
    ApiHelper::CanclePvpMatch();
    ApiHelper::StartPvpMatch(mTeam, Answer());
    ApiHelper::CanclePvpMatch();
    // The second reply, were it taken, would be shown before the third.
    Script({1, 3});
    ApiHelper::StartPvpMatch(mTeam, Answer());
    // Longer than any hold scripted above, so a reply to a cancelled search would have time to
    // show up as a second "= 0".
    Play(15);
    EXPECT_THAT(Shown(), ElementsAre("= 0"));
    EXPECT_EQ(Running().PvpEnemyNickName, "rival 3");
}

TEST_F(PvpTest, WithoutAServerAnOpponentIsGeneratedAfterTenSeconds) {
    mServer->isDown = true;
    Pvp().pvpScore = 50;
    ApiHelper::StartPvpMatch(mTeam, Answer());
    Play(9);
    EXPECT_THAT(Shown(), IsEmpty());
    Play(15);
    EXPECT_THAT(Shown(), ElementsAre("= 0"));

    // The line-up has 3 x 300, the four strongest that and the starter's 450: 375 a rooster.
    std::set<std::string> breeds;
    // The expected attack falls by a tenth of 93.75 with each step of UID: 375 x 1.0 / 4 = 93.75
    // at UID 1, 375 x 0.9 / 4 = 84.375 at UID 2.
    for (const CockInfo& cock : Running().PvpEnemyCocks) {
        breeds.insert(cock.GetSpecies()->Name);
        EXPECT_EQ(cock.talents.size(), 2u);
        EXPECT_NEAR(cock.GetRealData()->attack, 375 * (1.1 - 0.1 * cock.UID) / 4, 1);
    }
    EXPECT_EQ(breeds.size(), 3u);
    // The score is drawn around the player's 50, from 8 below to 10 above, so only the range can
    // be checked.
    EXPECT_THAT(Running().PvpEnemyScore, testing::AllOf(testing::Ge(42), testing::Le(60)));
    EXPECT_FALSE(Running().PvpEnemyNickName.empty());
}

TEST_F(PvpTest, UnusableLineUpIsReplaced) {
    using Team = std::vector<CockInfo>;
    // Each case starts from three copies of one good rooster, so the single change made by spoil
    // decides the result. PvpIsMatching is set by hand to stand in for a running search. A refused
    // line-up still leaves three opponents, only under another name.
    const auto isAccepted = [this](void (*spoil)(Team&)) {
        Team team(3, *User().FindCock(mTeam[0]));
        spoil(team);
        Running().PvpIsMatching = true;
        Running().CompletePvpMatch(5, "rival", team, mTeam);
        EXPECT_EQ(Running().PvpEnemyCocks.size(), 3u);
        return Running().PvpEnemyNickName == "rival";
    };
    // The control case: a known talent at three stars passes, as do three roosters with the same
    // UID.
    EXPECT_TRUE(isAccepted([](Team& team) { team[2].talents = {{"A", 3}}; }));
    EXPECT_FALSE(isAccepted([](Team& team) { team.pop_back(); }));
    EXPECT_FALSE(isAccepted([](Team& team) { team[2] = {}; }));
    EXPECT_FALSE(isAccepted([](Team& team) { team[2].talents = {{"?", 1}}; }));
    EXPECT_FALSE(isAccepted([](Team& team) { team[2].talents = {{"A", 4}}; }));
    EXPECT_FALSE(isAccepted([](Team& team) { team[2].propertyGrowingUp.erase(CockPropertyType::Hp); }));
    EXPECT_FALSE(isAccepted([](Team& team) { team[2].SetAllGrowth(INFINITY); }));
    EXPECT_FALSE(isAccepted([](Team& team) { team[2].SetAllGrowth(-5); }));
    EXPECT_FALSE(isAccepted([](Team& team) { team[2].level = 0; }));
    EXPECT_FALSE(isAccepted([](Team& team) { team[2].level = 2'000'000'000; }));
}

// Only what a player can raise: no growth beyond what feeding and breeding give, no more talents than a rooster holds.
TEST_F(PvpTest, LineUpBeyondWhatTheTablesAllowIsReplaced) {
    const float most = GameFunction::GetCockMaxGrowth();
    // The last generation's cap of 400, a food's 10 over it, a generation's 100 and the rarest species' 180.
    EXPECT_EQ(most, 690);
    // The first row sits on both limits at once, 690 growth and six talents. 3e38f is still
    // finite, so a test for infinity alone would let it through.
    const struct {
        float growth;
        std::vector<CockTalentInfo> talents;
        bool isAccepted;
    } cases[] = {
        {most, {{"A", 3}, {"B", 3}, {"C", 3}, {"D", 3}, {"E", 3}, {"F", 3}}, true},
        {most + 1, {}, false},
        {3e38f, {}, false},
        {100, {{"A", 3}, {"B", 3}, {"C", 3}, {"D", 3}, {"E", 3}, {"F", 3}, {"G", 3}}, false},
        {100, {{"A", 1}, {"A", 3}}, false},
        {100, std::vector<CockTalentInfo>(400, {"A", 3}), false},
    };
    for (const auto& lineUp : cases) {
        std::vector<CockInfo> team(3, *User().FindCock(mTeam[0]));
        // Only one property of the middle rooster changes, so a check of the first rooster or of
        // Attack alone would miss it.
        team[1].propertyGrowingUp[CockPropertyType::Momentum] = lineUp.growth;
        team[1].talents = lineUp.talents;
        Running().PvpIsMatching = true;
        Running().CompletePvpMatch(5, "rival", team, mTeam);
        EXPECT_EQ(Running().PvpEnemyNickName == "rival", lineUp.isAccepted)
            << lineUp.growth << " " << lineUp.talents.size();
    }
}

TEST_F(PvpTest, FightsMoveTheScoreAndEarnRanksAndChests) {
    Tables::Achievement.SetRows(
        {{.ID = 1, .Type = Code(TaskType::PvpLevel), .CompleteCondition = 2, .CompleteNumber = 9}});
    // A loss at 0 costs nothing. The win from 0 brings 40, the next one 20, and the loss at 60
    // takes those 20 back.
    const std::pair<bool, int64_t> fights[] = {{false, 0}, {true, 40}, {true, 60}, {false, 40}, {true, 60}};
    for (const auto& [isWin, score] : fights) {
        ApiHelper::StartPvpFight();
        ApiHelper::EndPvpFight(isWin);
        EXPECT_EQ(Pvp().pvpScore, score);
    }
    EXPECT_EQ(Pvp().pvpChallengeTicketNumber, 0);
    // The score reaches 60 twice, yet the count stays at 1. A CompleteNumber of 9 leaves room for
    // a second count to show.
    EXPECT_EQ(User().mAchievementInfos[1].times, 1);
    EXPECT_TRUE(Pvp().pvpLevelRewardInfos.contains(21));
    EXPECT_TRUE(User().FindPvpRewardBox(0));
    EXPECT_FALSE(User().FindPvpRewardBox(1));
    // No ticket is left by now and the fights still count, as StartPvpFight leaves that check to
    // its caller. Three wins have earned one chest; at that pace fifteen more would make six, but
    // the list stops at four.
    for (int win = 0; win < 15; ++win) {
        ApiHelper::StartPvpFight();
        ApiHelper::EndPvpFight(true);
    }
    EXPECT_EQ(Pvp().pvpRewardBoxInfos.size(), 4u);
}

// Only the fight screen's own flag used to keep a second result, or a forfeit after a win, from counting too.
TEST_F(PvpTest, AFightCountsOnceAndOnlyOnceItHasBegun) {
    std::vector<int> answers;
    const auto end = [&](bool isWin) { ApiHelper::EndPvpFight(isWin, [&](int code) { answers.push_back(code); }); };
    // Refused, as no fight has begun. After the start, the first result closes the fight, so the
    // second win and the late loss both get 10 and the score stays at one win's 40.
    end(true);
    ApiHelper::StartPvpFight();
    end(true);
    end(true);
    end(false);
    EXPECT_THAT(answers, ElementsAre(10, 0, 10, 10));
    EXPECT_EQ(Pvp().pvpScore, 40);
    EXPECT_EQ(Pvp().pvpWinTimes, 1);
}

TEST_F(PvpTest, ChestsUnlockOneAtATimeAndOpenEarlyForDiamonds) {
    User().AddPvpRewardBox();
    User().AddPvpRewardBox();
    EXPECT_REFUSED(ApiHelper::OpenPvpRewardBox(1, Answer()), "需要先解锁该宝箱");
    ApiHelper::UnlockPvpRewardBox(1);
    EXPECT_REFUSED(ApiHelper::UnlockPvpRewardBox(0, Answer()), "只能同时解锁一个宝箱");
    EXPECT_REFUSED(ApiHelper::OpenPvpRewardBox(1, Answer()), "short of 102");

    // The unlocked chest is still counting down, so opening it now costs diamonds. One is enough,
    // and none is left.
    User().mDiamond = 1;
    User().mGameGroupID = 2;
    RewardInfo paid;
    Script({0, 2});
    ApiHelper::OpenPvpRewardBox(1, [&](int, const RewardInfo& reward) { paid = reward; });
    EXPECT_THAT(paid.propsCounts, ElementsAre(600));
    EXPECT_THAT(paid.cockIDs, ElementsAre(kFighter));
    EXPECT_EQ(std::pair(User().mGold, User().mDiamond), std::pair(1100L, 0L));
    // An opened chest is gone, so the tip differs from the one for a locked chest.
    EXPECT_REFUSED(ApiHelper::OpenPvpRewardBox(1, Answer()), "当前没有可开启的宝箱");
}

TEST_F(PvpTest, RankRewardIsPaidOnce) {
    EXPECT_REFUSED(ApiHelper::ReceivePvpLevelReward(12, Answer()), "达到对应段位即可领取");
    ApiHelper::ReceivePvpLevelReward(11);
    EXPECT_REFUSED(ApiHelper::ReceivePvpLevelReward(11, Answer()), "奖励不能重复领取");
    EXPECT_EQ(User().mGold, 800);
    EXPECT_EQ(User().mCocks.back().second->ID, kChef);
}

}  // namespace
}  // namespace gf
