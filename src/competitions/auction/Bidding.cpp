/*
 * Turns the bidders' desire into bids, card effects and remarks. PlayCard shifts Desire, and the
 * next Decide and RemarksOn read the new value, so the order of calls matters. The state lives in
 * the caller's Bidder objects and nothing is remembered here. A seat's ID must equal its position
 * in Seats, because lastBidder serves as an index and PlayCard answers positions for a whole room
 * but an ID for a single target.
 */
#include "competitions/auction/Bidding.h"

#include <algorithm>
#include <array>

#include "framework/util/RandomHelper.h"
#include "tables/auction/StaticAuctionCard.h"
#include "tables/auction/StaticAuctionCardTip.h"

namespace gf::Bidding {
namespace {

using RandomHelper::RandomRange;

// The least desire reaches the greatest threshold, so every lot finds an opening bid.
constexpr int kMinDesire = 8, kMaxDesire = 13;
constexpr int kMinThreshold = 6, kMaxThreshold = 8;

struct Hesitation {
    float least, most;
};
// By how far the desire exceeds the threshold; the last entry serves all greater margins.
constexpr std::array<Hesitation, 4> kHesitations{{{4, 6}, {3, 4}, {1.5f, 2.5f}, {0.5f, 1.5f}}};

enum class CardTarget { Everyone = 1, LastBidder, LastSeat, Anyone, Keenest };
enum class Mood { Keen = 1, Cold, Wavering };

constexpr int kAnyCard = 0;
constexpr int kSpeakersForTheRoom = 2;

// Desire 10 and up is Keen, 5 to 9 Wavering, 4 and below Cold. RemarksOn casts a tip's Desire to
// Mood, so the enum's numbers must stay in step with the tips table.
Mood MoodOf(const Bidder* bidder) {
    constexpr int kKeenAbove = 9, kColdUpTo = 4;
    if (bidder->Desire > kKeenAbove) return Mood::Keen;
    return bidder->Desire <= kColdUpTo ? Mood::Cold : Mood::Wavering;
}

// Seats must not be empty, since back() and the dereferenced maximum need an element. Null means
// that the card moves nobody: the last bid was not a seat's, no desire is above 0, or the type is
// unknown.
Bidder* SingleTarget(CardTarget target, const Seats& seats, int lastBidder) {
    switch (target) {
        case CardTarget::LastBidder: return lastBidder >= 0 ? seats.at(lastBidder) : nullptr;
        case CardTarget::LastSeat: return seats.back();
        case CardTarget::Anyone: return RandomHelper::RandomItem(seats);
        case CardTarget::Keenest: {
            Bidder* keenest = *std::ranges::max_element(seats, {}, &Bidder::Desire);
            return keenest->Desire > 0 ? keenest : nullptr;
        }
        default: return nullptr;
    }
}

}  // namespace

int DrawDesire() {
    return RandomRange(kMinDesire, kMaxDesire + 1);
}

std::optional<PlannedBid> Decide(const Seats& seats, int leader) {
    const Bidder* first = nullptr;
    for (Bidder* seat : seats) {
        if (seat->ID == leader) continue;
        seat->JudgeDesire = RandomRange(kMinThreshold, kMaxThreshold + 1);
        // The lowest threshold wins, not the highest desire, and a tie goes to the earlier seat.
        // With desires 10 and 8 against thresholds 7 and 6, the second seat bids; its margin of 2
        // gives a delay of 1.5 to 2.5.
        if (seat->Desire >= seat->JudgeDesire && (!first || seat->JudgeDesire < first->JudgeDesire)) first = seat;
    }
    if (!first) return std::nullopt;

    // Cannot wrap round as an unsigned value, because a seat becomes first only when its desire
    // reaches its threshold.
    const size_t margin = first->Desire - first->JudgeDesire;
    const Hesitation wait = kHesitations[std::min(margin, kHesitations.size() - 1)];
    return PlannedBid{first->ID, RandomRange(wait.least, wait.most)};
}

std::vector<int> PlayCard(const Static_AuctionCard_t& card, const Seats& seats, int lastBidder) {
    const auto target = static_cast<CardTarget>(card.Type);
    if (target == CardTarget::Everyone) {
        for (Bidder* seat : seats) seat->Desire += card.Desire;
        return RandomData::RandomNum(kSpeakersForTheRoom, static_cast<int>(seats.size()), false);
    }
    Bidder* seat = SingleTarget(target, seats, lastBidder);
    if (!seat) return {};
    seat->Desire += card.Desire;
    return {seat->ID};
}

std::vector<std::string> RemarksOn(int cardID, const Seats& seats, const std::vector<Static_AuctionCardTip_t>& tips) {
    std::vector<std::string> remarks;
    for (const Static_AuctionCardTip_t& tip : tips) {
        const bool suitsCard = tip.Type == kAnyCard || tip.Type == cardID;
        const bool suitsMood = std::ranges::count(seats, static_cast<Mood>(tip.Desire), MoodOf) > 0;
        // Remarks keep the order of the table, and a text listed under several tips appears once.
        if (suitsCard && suitsMood && std::ranges::count(remarks, tip.Tip) == 0) remarks.push_back(tip.Tip);
    }
    return remarks;
}

}  // namespace gf::Bidding
