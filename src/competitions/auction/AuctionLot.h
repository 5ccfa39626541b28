#pragma once

#include "model/records/AuctionItem.h"

namespace gf {

class Image;
class Text;

// The prices and pictures of a lot, on which every auction screen agrees.
namespace AuctionLot {

// The statue variant that is no fake.
inline constexpr int kGenuine = 0;

int OpeningPrice(const AuctionItem& lot);
int BidStep(const AuctionItem& lot);

// Null for a statue, and for a rooster of the player's that has left the roster without a record in the lot.
const CockInfo* RoosterOf(const AuctionItem& lot);
int SpeciesOf(const AuctionItem& lot);

// At its native size.
void ShowStatue(int cockID, int variant, Image& image);
// Fills the picture that matches `type` and hides the other.
void Show(AuctionType type, int cockID, Image& rooster, Image& statue, Text* name = nullptr);

}  // namespace AuctionLot
}  // namespace gf
