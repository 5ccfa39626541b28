/*
 * Loads Shop.csv without a key, so repeated IDs are accepted and the first in the file is found.
 */
#include "tables/economy/StaticShop.h"

#include "engine/data/Fields.h"

namespace gf {

StaticShop::StaticShop() : Table("Shop.csv") {}
void Static_Shop_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Layer, propId, GroupNum, PurchaseCap, Currency, Price);
}

}  // namespace gf
