/*
 * Tests the lobby of the player fights, from the saved line-up through the search to the result
 * dialog. Lobby prepares a named player with extra roosters and can store an opponent on the local
 * server. A search spends one ticket and ends in a fight, whether the opponent came from the
 * server or was generated. The cases read the outcome from the screen, from the player's standing
 * and from RunningManager.
 */
#include "competitions/pvp/PvpDialog.h"

#include "competitions/OnlineTest.h"
#include "competitions/pvp/PvpAddCockItem.h"
#include "competitions/pvp/PvpWinDialog.h"
#include "engine/core/BuildInfo.h"
#include "model/rules/PvpRules.h"
#include "model/run/RunningManager.h"
#include "services/LineUp.h"

namespace gf {
namespace {

constexpr const char* kMatch = "/match/startMatch";

class Lobby : public OnlineTest {
protected:
    Lobby() {
        User().mNickName = "阿羽";
        AddCock(1502);
        AddCock(1503);
    }

    static Ref<PvpDialog> OpenLobby() { return Open<PvpDialog>(Constant::PvpDialog); }
    static PvpInfo& Standing() { return *User().mPvpInfo; }
    static bool IsInFight() { return Standing().isPvpFight; }

    // The species are not checked here, so a case can store one that the game does not know.
    void StoreOpponent(const std::vector<int>& species) {
        LineUp cocks;
        for (const int id : species) {
            LineUpCock& cock = cocks.emplace_back();
            cock.ID = id;
            cock.level = 3;
            for (const auto property : kCockProperties) cock.propertyGrowingUp[property] = 120;
        }
        ReplyTo(kMatch, {{"code", 0}, {"score", 777}, {"name", "远方来客"}, {"cockInfo", JsonForm::Write(cocks)}});
    }

    static void SearchUntilTheFight() {
        // Read before the search starts, because the last check expects it to have cost exactly
        // one ticket.
        const int64_t tickets = Standing().pvpChallengeTicketNumber;
        Tap(Part(*OpenLobby(), "findEnemy"));
        ASSERT_TRUE(AwaitServer(IsInFight));
        StepSeconds(2);
        EXPECT_EQ(Standing().pvpChallengeTicketNumber, tickets - 1);
    }
};

TEST_F(Lobby, StoredOpponentIsMetInTheRing) {
    StoreOpponent({1401, 1301, 1501});
    SearchUntilTheFight();

    EXPECT_EQ(RequestsTo(kMatch).at(0)["name"], "阿羽");
    EXPECT_TRUE(Says("远方来客"));
    EXPECT_TRUE(Says("777"));
    // Index 1 is the second rooster stored, so the order of the server's line-up is kept.
    EXPECT_EQ(RunningManager::Instance->PvpEnemyCocks.at(1).ID, 1301);
}

TEST_F(Lobby, MalformedOpponentGivesWayToAGeneratedOne) {
    // One unknown species among three spoils the whole reply: the stored name must not appear, and
    // the generated opponent has a full team of three.
    StoreOpponent({1401, 424242, 1501});
    SearchUntilTheFight();

    EXPECT_FALSE(Says("远方来客"));
    EXPECT_TRUE(Says(RunningManager::Instance->PvpEnemyNickName));
    EXPECT_EQ(RunningManager::Instance->PvpEnemyCocks.size(), 3u);
}

TEST_F(Lobby, SoldRoosterLeavesAGapInTheSavedLineUp) {
    const int64_t kept = AddCock(1401).UID, sold = AddCock(1301).UID;
    // The sold rooster stood first. Its slot must show 0 and the kept one must stay in the second,
    // rather than move up. With the gap open, no search may start.
    User().SetPvpMyOnWarCocks({sold, kept});
    User().RemoveMyCock(sold);

    const auto lobby = OpenLobby();
    const auto slots = lobby->GetNode().GetComponentsInChildren<PvpAddCockItem>();
    EXPECT_EQ(slots[0]->UID, 0);
    EXPECT_EQ(slots[1]->UID, kept);
    lobby->ButtonClick("FindEnemy");
    EXPECT_TRUE(Says("需要选中三只斗鸡"));
    EXPECT_FALSE(RunningManager::Instance->PvpIsMatching);
}

TEST_F(Lobby, TutorialHidesTheExitsOnlyWhileASearchRuns) {
    const auto lobby = OpenLobby();
    // Takes the tickets away but remembers their number. The press then starts no search, so the
    // end of the guide step must leave the exit visible.
    const int64_t tickets = std::exchange(Standing().pvpChallengeTicketNumber, 0);
    lobby->ButtonClick("FindEnemy");
    lobby->EndGuideEvent("guide1530");
    EXPECT_TRUE(Part(*lobby, "Close").IsActive());

    Standing().pvpChallengeTicketNumber = tickets;
    // With tickets back the search does start, and both the exit and the cancel button vanish
    // without the guide event being sent again.
    lobby->ButtonClick("FindEnemy");
    EXPECT_FALSE(Part(*lobby, "Close").IsActive());
    EXPECT_FALSE(Part(*lobby, "mCancleFindObj").IsActive());
}

TEST_F(Lobby, DeveloperButtonsWorkInDeveloperBuildsAlone) {
    const auto lobby = OpenLobby();
    lobby->ButtonClick("GMGainBox");
    lobby->ButtonClick("GMFightWinOnce");

    // The expectations compare with the kind of build instead of skipping, so the test means
    // something in both: elsewhere the button is hidden and the presses give neither box nor win.
    const bool isDeveloper = BuildInfo::IsDeveloperBuild();
    EXPECT_EQ(Part(*lobby, "mGMButtonGainBox").IsActive(), isDeveloper);
    EXPECT_EQ(User().FindPvpRewardBox(0) != nullptr, isDeveloper);
    EXPECT_EQ(Standing().pvpWinTimes == 1, isDeveloper);
}

TEST_F(Lobby, StarWithinATierIsNoPromotion) {
    // The win adds 40 to 50, and 90 is still within the tier, so no promotion shows. One win after
    // none lights the first place and leaves the second dark.
    Standing().pvpScore = 50;
    ApiHelper::StartPvpFight();
    ApiHelper::EndPvpFight(true);
    const auto result = Open<PvpWinDialog>(Constant::PvpWinDialog, {{"IsWin", true}, {"oldWinTime", 0}});

    EXPECT_TRUE(Says("50<color=green> +40</color>"));
    EXPECT_FALSE(Part(*result, "mUpObj").IsActive());
    EXPECT_TRUE(Part(*result, "Place1").Child(0)->IsActive());
    EXPECT_FALSE(Part(*result, "Place2").Child(0)->IsActive());
}

}  // namespace
}  // namespace gf
