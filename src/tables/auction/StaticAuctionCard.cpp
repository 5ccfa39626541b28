/*
 * Ties the rows of AuctionCard.csv to their fields, with ID as the key for lookups.
 */
#include "tables/auction/StaticAuctionCard.h"

#include "engine/data/Fields.h"

namespace gf {

StaticAuctionCard::StaticAuctionCard() : KeyedTable("AuctionCard.csv", "ID", &Row::ID) {}
void Static_AuctionCard_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Name, Description, Tip, Desire, Type);
}

}  // namespace gf
