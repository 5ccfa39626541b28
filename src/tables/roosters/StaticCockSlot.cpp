/*
 * Binds CockSlot.csv to its row type, keyed by the slot's index, for the price lookups.
 */
#include "tables/roosters/StaticCockSlot.h"

#include "engine/data/Fields.h"

namespace gf {

StaticCockSlot::StaticCockSlot() : KeyedTable("CockSlot.csv", "index", &Row::index) {}
void Static_CockSlot_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, index, CockDimond, TrainDimond, MatingDimond, Description);
}

}  // namespace gf
