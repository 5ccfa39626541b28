/*
 * Binds CockLevel.csv to its row type, with the level itself as key.
 */
#include "tables/roosters/StaticCockLevel.h"

#include "engine/data/Fields.h"

namespace gf {

StaticCockLevel::StaticCockLevel() : KeyedTable("CockLevel.csv", "Level", &Row::Level) {}
void Static_CockLevel_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Level, Exp);
}

}  // namespace gf
