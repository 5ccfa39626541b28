/*
 * Plays through an auction in its dialog: waits for a lot to be presented, starts it, then bids,
 * browses the statue puzzle and checks who leads and which dialogs are open. StartLot is called
 * once per lot, and a later call also sits out the rest of the lot before it.
 */
#include "competitions/auction/AuctionDialog.h"

#include "competitions/auction/AuctionLot.h"
#include "competitions/auction/AuctionPlayer.h"
#include "competitions/auction/AuctionRoundTip.h"
#include "competitions/auction/StatuePuzzle.h"
#include "model/rules/AuctionRules.h"
#include "model/run/RunningManager.h"
#include "support/ScreenTest.h"

namespace gf {
namespace {

class AuctionDialogTest : public ScreenTest {
protected:
    // Waits for the next lot to be presented and puts it on the stage.
    static void StartLot() {
        // Allows up to 120 steps of one second. A failed assert only leaves this helper, and the
        // calling test goes on.
        ASSERT_TRUE(RepeatUntil([] { return IsOpen(Constant::AuctionRoundTip); }, 120, [] { StepSeconds(1); }));
        StepFrames(2);
        DialogManager::Instance->FindDialog(Constant::AuctionRoundTip)->GetComponent<AuctionRoundTip>()->ButtonClick();
    }

    static std::vector<std::string> BidderNames(const AuctionDialog& hall) {
        std::vector<std::string> names;
        for (const auto& bidder : hall.GetNode().GetComponentsInChildren<AuctionPlayer>())
            names.push_back(bidder->Name);
        return names;
    }
};

// Every lot seats its bidders afresh, each with a new nickname.
TEST_F(AuctionDialogTest, BiddersTakeNewNamesAtEveryLot) {
    ApiHelper::StartAuction(1, std::nullopt, false);
    const auto hall = Open<AuctionDialog>(Constant::AuctionDialog, {{"auctionID", 1}});
    StartLot();
    const std::vector<std::string> first = BidderNames(*hall);
    // Checked first, because none_of would also pass on an empty list.
    ASSERT_EQ(first.size(), 5u);
    EXPECT_TRUE(std::ranges::none_of(first, &std::string::empty));
    StartLot();
    const std::vector<std::string> second = BidderNames(*hall);
    EXPECT_TRUE(std::ranges::none_of(second, &std::string::empty));
    EXPECT_NE(second, first);
}

TEST_F(AuctionDialogTest, TheTutorialHoldsTheRoomAndTheClockAndRefusesAFake) {
    ApiHelper::StartAuction(1, std::nullopt, true);
    const auto hall = Open<AuctionDialog>(Constant::AuctionDialog, {{"auctionID", 1}});
    hall->StartGuideEvent("guide1606");
    StartLot();
    // Gold is given before bidding so that the price can be paid.
    User().mGold = 100000;
    hall->ButtonClick("addPrice");
    StepSeconds(15);
    // Without the hold, 15 s would give the others time to outbid the player or the lot time to
    // end.
    EXPECT_TRUE(hall->IsPlayerLeading());
    EXPECT_EQ(hall->Progress(), AuctionProgress::Playing);

    hall->StartGuideEvent("guide1610");
    EXPECT_GT(User().mAuctionItemInfos.at(1).coolTime, 0);
    StartLot();
    hall->StartGuideEvent("guide1613");
    StepSeconds(61);
    EXPECT_FALSE(Says("恢复时间"));

    const auto puzzle = hall->GetNode().GetComponentInChildren<StatuePuzzle>();
    // Makes sure a fake is showing, so that the confirmation below is refused and the puzzle stays
    // open.
    if (puzzle->ShowsGenuine()) puzzle->Browse(1);
    hall->ButtonClick("selectOK");
    EXPECT_TRUE(puzzle->IsOpen());
    // Looks one to the left, back at the start, then one to the right, and stops moving once the
    // genuine statue shows.
    for (const int step : {-1, 1, 1}) {
        if (!puzzle->ShowsGenuine()) puzzle->Browse(step);
    }
    hall->ButtonClick("selectOK");
    StepSeconds(90);
    EXPECT_TRUE(IsOpen(Constant::AuctionResultDialog));
}

}  // namespace
}  // namespace gf
