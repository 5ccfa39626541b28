/*
 * Loads LuckDraw.csv keyed by GroupId as text, so "1" and "01" are different groups.
 */
#include "tables/prizes/StaticLuckDraw.h"

#include "engine/data/Fields.h"

namespace gf {

StaticLuckDraw::StaticLuckDraw() : KeyedTable("LuckDraw.csv", "GroupId", &Row::GroupId) {}
void Static_LuckDraw_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, GroupId, PropType, PropParameter, Describe);
}

}  // namespace gf
