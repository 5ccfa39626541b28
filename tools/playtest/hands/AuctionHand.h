#pragma once

namespace gf {

class Driver;

// Plays the open auction hall by pointer.
namespace AuctionHand {

// Outbids the room, up to the fall of the hammer.
void WinLot(Driver& driver);
// Browses the candidates until one does, or does not, look like the reference picture, and picks it.
void PickStatue(Driver& driver, bool genuine);
// Sits through the remaining lots without bidding, until the results are shown.
void WatchToEnd(Driver& driver);

}  // namespace AuctionHand
}  // namespace gf
