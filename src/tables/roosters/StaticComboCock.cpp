/*
 * Binds ComboCock.csv to its row type, keyed by the species that a recipe produces.
 */
#include "tables/roosters/StaticComboCock.h"

#include "engine/data/Fields.h"

namespace gf {

StaticComboCock::StaticComboCock() : KeyedTable("ComboCock.csv", "CockId", &Row::CockId) {}
void Static_ComboCock_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, CockId, PropId, PropCount, BasicsCock);
}

}  // namespace gf
