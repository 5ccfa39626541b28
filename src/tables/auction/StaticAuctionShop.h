#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_AuctionShop_t {
    int ID = 0;
    std::string Name;
    std::string CockQuality;  // List of the qualities of a rooster lot.
    std::string CockWeights;
    std::string StatueQuality;  // List of the qualities of a statue lot.
    std::string StatueWeights;
    std::string SpecialWeights;  // List of the weights of the three heterogeneities.
    int UnlockedLevel = 0;       // A stage key that the player must have passed.
    int CoolTIme = 0;            // Seconds between auctions.
    int SkipTimes = 0;           // How often that wait may be cut short.

    void ListColumns(Fields& fields);
};

// The auction houses, in the order shown.
class StaticAuctionShop : public KeyedTable<Static_AuctionShop_t> {
public:
    StaticAuctionShop();

    const Row* GetAuction(int id) const { return Find(id); }
    const std::vector<Row>& GetAllAuctionShopData() const { return mDatas; }
};

namespace StaticDataInterface {
extern StaticAuctionShop AuctionShop;
}  // namespace StaticDataInterface

}  // namespace gf
