#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gf {

struct Static_AuctionCard_t;
struct Static_AuctionCardTip_t;

// The mind of a computer bidder.
struct Bidder {
    int ID = 0;           // The seat.
    int Desire = 0;       // For the current lot. Every bid lowers it.
    int JudgeDesire = 0;  // What the desire must reach in the current decision.
    std::string Name;
};

// Who bids, how soon, and how the player's cards sway the room. It shows nothing.
namespace Bidding {

// In the order of their seats.
using Seats = std::vector<Bidder*>;

// Where a seat names a bidder, these stand for the others.
inline constexpr int kPlayer = -1;
inline constexpr int kNobody = -2;

struct PlannedBid {
    int seat;
    float delay;
};

int DrawDesire();

// The most easily tempted bidder other than the leader, who bids the sooner the keener they are. None when nobody is.
std::optional<PlannedBid> Decide(const Seats& seats, int leader);

// Changes the desire of the card's targets, and answers the seats that remark on it.
std::vector<int> PlayCard(const Static_AuctionCard_t& card, const Seats& seats, int lastBidder);

// The different remarks that suit the card and the mood of at least one seat.
std::vector<std::string> RemarksOn(int cardID, const Seats& seats, const std::vector<Static_AuctionCardTip_t>& tips);

}  // namespace Bidding
}  // namespace gf
