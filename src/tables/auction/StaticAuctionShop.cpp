/*
 * Ties the rows of AuctionShop.csv to their fields, keyed by ID; the quality and weight lists stay
 * unparsed text here.
 */
#include "tables/auction/StaticAuctionShop.h"

#include "engine/data/Fields.h"

namespace gf {

StaticAuctionShop::StaticAuctionShop() : KeyedTable("AuctionShop.csv", "ID", &Row::ID) {}
void Static_AuctionShop_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Name, CockQuality, CockWeights, StatueQuality, StatueWeights, SpecialWeights, UnlockedLevel,
              CoolTIme, SkipTimes);
}

}  // namespace gf
