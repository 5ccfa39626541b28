/*
 * Checks who bids at an auction, how long a bidder waits, whom a card moves and which remarks it
 * draws. Room owns the bidders and lends out pointers to them, so whatever Bidding changes through
 * the seats shows up in Now(). Chance comes from the shared Random, which each new Room seeds with
 * the same number to make runs repeat; a case that needs exact draws scripts them as well.
 */
#include "competitions/auction/Bidding.h"

#include <gmock/gmock.h>

#include <array>

#include "engine/core/Random.h"
#include "tables/auction/StaticAuctionCard.h"
#include "tables/auction/StaticAuctionCardTip.h"

namespace gf {
namespace {

using Desires = std::vector<int>;
using ::testing::ElementsAre;

class Room {
public:
    // The vector gets its full size before any address is taken and never grows later, so the
    // pointers in seats stay valid. They point into this very object: a copied Room would still
    // refer to the bidders of the first.
    explicit Room(const Desires& desires) : mBidders(desires.size()) {
        Random::SeedAll(1);
        for (int seat = 0; seat < std::ssize(desires); ++seat) {
            mBidders[seat].ID = seat;
            mBidders[seat].Desire = desires[seat];
            seats.push_back(&mBidders[seat]);
        }
    }

    Desires Now() const {
        Desires desires;
        for (const Bidder& bidder : mBidders) desires.push_back(bidder.Desire);
        return desires;
    }

    Bidding::Seats seats;

private:
    std::vector<Bidder> mBidders;
};

Static_AuctionCard_t Card(int type, int desire) {
    Static_AuctionCard_t card;
    card.Type = type;
    card.Desire = desire;
    return card;
}

TEST(BiddingTest, TheLowestThresholdThatIsReachedBidsAndNeverTheLeader) {
    Room room({13, 13, 5, 7});
    // Seat 1 reaches 8 with 13 and seat 3 just reaches 7 with 7, while seat 2 misses 6 with 5. Of
    // the two thresholds reached, 7 is the lower, so seat 3 bids.
    Random::Game().Script({8, 6, 7, 5});  // Thresholds of seats 1 to 3, then the delay.
    EXPECT_EQ(Bidding::Decide(room.seats, 0).value().seat, 3);

    EXPECT_FALSE(Bidding::Decide(Room({13, 5, 5}).seats, 0));
}

TEST(BiddingTest, AKeenerBidderHesitatesLess) {
    // The index is the desire minus the threshold, and surpluses of 3 or more share the last
    // range. Desire 9 against 7 gives 2, so 1.5 to 2.5. A negative surplus would make at() throw.
    constexpr std::array<std::pair<float, float>, 4> kDelays{{{4, 6}, {3, 4}, {1.5f, 2.5f}, {0.5f, 1.5f}}};
    Room room({0});
    Bidder& bidder = *room.seats[0];
    for (int i = 0; i < 300; ++i) {
        bidder.Desire = Bidding::DrawDesire();
        const float delay = Bidding::Decide(room.seats, Bidding::kNobody).value().delay;
        const auto [least, most] = kDelays.at(std::min(bidder.Desire - bidder.JudgeDesire, 3));
        ASSERT_GE(delay, least);
        ASSERT_LE(delay, most);
    }
}

TEST(BiddingTest, ACardReachesItsTargetAlone) {
    struct Case {
        int type, lastBidder;
        Desires before, after;
        std::vector<int> speakers;
    };
    // Each card carries -4, so a seat that is hit falls from 9 to 5 and is the sole speaker. Where
    // before equals after, nobody may speak either.
    const Case cases[] = {
        {2, 1, {8, 9, 9}, {8, 5, 9}, {1}},  {2, Bidding::kPlayer, {8, 9, 9}, {8, 9, 9}, {}},
        {3, 0, {8, 9, 9}, {8, 9, 5}, {2}},  {5, 0, {8, 9, 9}, {8, 5, 9}, {1}},
        {5, 0, {0, -1, 0}, {0, -1, 0}, {}}, {6, 0, {8, 9, 9}, {8, 9, 9}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.type);
        Room room(each.before);
        EXPECT_EQ(Bidding::PlayCard(Card(each.type, -4), room.seats, each.lastBidder), each.speakers);
        EXPECT_EQ(room.Now(), each.after);
    }
}

TEST(BiddingTest, ACardForTheRoomMovesAllAndTwoSpeak) {
    Room room({1, 2, 3});
    const auto speakers = Bidding::PlayCard(Card(1, 2), room.seats, Bidding::kPlayer);
    EXPECT_THAT(room.Now(), ElementsAre(3, 4, 5));
    // The speakers are not fixed here, so the case checks their number and that they differ; the
    // assertion also guards the indexing below.
    ASSERT_EQ(speakers.size(), 2u);
    EXPECT_NE(speakers[0], speakers[1]);
}

TEST(BiddingTest, RemarksSuitTheCardAndSomebodysMood) {
    // Rows 1 and 4 both suit the first call, yet "keen" is expected once. The 0 in the third place
    // suits card 2 too, whereas 3 rules a row out.
    const std::vector<Static_AuctionCardTip_t> tips{{1, "keen", 0, 1, ""},       {2, "cold", 0, 2, ""},
                                                    {3, "wavering", 2, 3, ""},   {4, "keen", 2, 1, ""},
                                                    {5, "other card", 3, 1, ""}, {6, "no mood", 0, 4, ""}};
    EXPECT_THAT(Bidding::RemarksOn(2, Room({10, 4}).seats, tips), ElementsAre("keen", "cold"));
    EXPECT_THAT(Bidding::RemarksOn(2, Room({9, 5}).seats, tips), ElementsAre("wavering"));
}

}  // namespace
}  // namespace gf
