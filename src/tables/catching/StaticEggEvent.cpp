/*
 * Loads EggEvent.csv, keyed by its integer ID, with each column read into the field of its name.
 */
#include "tables/catching/StaticEggEvent.h"

#include "engine/data/Fields.h"

namespace gf {

StaticEggEvent::StaticEggEvent() : KeyedTable("EggEvent.csv", "ID", &Row::ID) {}
void Static_EggEvent_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Name, Multiple, DiamondCount, OtherReward, RewardLevel);
}

}  // namespace gf
