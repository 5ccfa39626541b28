#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_AuctionCardTip_t {
    int ID = 0;
    std::string Tip;
    int Type = 0;    // The card it answers; 0 for any.
    int Desire = 0;  // The speaker's desire: 1 above 9, 2 up to 4, 3 in between.
    std::string Mask;

    void ListColumns(Fields& fields);
};

// What bidders say when a card is played.
class StaticAuctionCardTip : public KeyedTable<Static_AuctionCardTip_t> {
public:
    StaticAuctionCardTip();

    const std::vector<Row>& GetAllData() const { return mDatas; }

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    const Row* GetAuctionCardTip(int id) const { return Find(id); }
};

namespace StaticDataInterface {
extern StaticAuctionCardTip AuctionCardTip;
}  // namespace StaticDataInterface

}  // namespace gf
