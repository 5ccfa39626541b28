/*
 * Ties the rows of AuctionCardTip.csv to their fields, with the tip's own ID as key.
 */
#include "tables/auction/StaticAuctionCardTip.h"

#include "engine/data/Fields.h"

namespace gf {

StaticAuctionCardTip::StaticAuctionCardTip() : KeyedTable("AuctionCardTip.csv", "ID", &Row::ID) {}
void Static_AuctionCardTip_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Tip, Type, Desire, Mask);
}

}  // namespace gf
