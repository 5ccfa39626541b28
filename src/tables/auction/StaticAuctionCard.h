#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_AuctionCard_t {
    int ID = 0;  // From 1 without gaps, since it selects the picture.
    std::string Name;
    std::string Description;
    std::string Tip;
    int Desire = 0;  // The change to a bidder's desire.
    int Type = 0;    // Which bidders it affects, 1 to 5.

    void ListColumns(Fields& fields);
};

// The cards with which the player sways other bidders.
class StaticAuctionCard : public KeyedTable<Static_AuctionCard_t> {
public:
    StaticAuctionCard();

    const Row* GetAuctionCard(int id) const { return Find(id); }
    std::vector<int> GetAllCardIDs() const { return Column(&Row::ID); }

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    const std::vector<Row>& GetAllData() const { return mDatas; }
};

namespace StaticDataInterface {
extern StaticAuctionCard AuctionCard;
}  // namespace StaticDataInterface

}  // namespace gf
