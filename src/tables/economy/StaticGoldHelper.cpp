/*
 * Loads GoldHelper.csv as one Gold amount for each GameGroup; a repeated group makes loading fail.
 */
#include "tables/economy/StaticGoldHelper.h"

#include "engine/data/Fields.h"

namespace gf {

StaticGoldHelper::StaticGoldHelper() : KeyedTable("GoldHelper.csv", "GameGroup", &Row::GameGroup) {}
void Static_GoldHelper_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, GameGroup, Gold);
}

}  // namespace gf
