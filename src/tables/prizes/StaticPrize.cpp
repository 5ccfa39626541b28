/*
 * Loads Prize.csv keyed by ID as text, matched exactly, letter case included.
 */
#include "tables/prizes/StaticPrize.h"

#include "engine/data/Fields.h"

namespace gf {

StaticPrize::StaticPrize() : KeyedTable("Prize.csv", "ID", &Row::ID) {}
void Static_Prize_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, PropType, PropParameter, Des);
}

}  // namespace gf
