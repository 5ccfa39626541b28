/*
 * Ties the rows of Mating.csv to their fields, with the breeding house's level as the key.
 */
#include "tables/care/StaticMating.h"

#include "engine/data/Fields.h"

namespace gf {

StaticMating::StaticMating() : KeyedTable("Mating.csv", "Level", &Row::Level) {}
void Static_Mating_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Level, MaxGeneration, CostGold, CostProps, CostPropsCount, Remark, Version);
}

}  // namespace gf
