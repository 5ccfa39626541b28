/*
 * Ties BuildingTip.csv to a table without a key, so that one building type can have several tips.
 */
#include "tables/tutorial/StaticBuildingTip.h"

#include "engine/data/Fields.h"

namespace gf {

StaticBuildingTip::StaticBuildingTip() : Table("BuildingTip.csv") {}
void Static_BuildingTip_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, BuildigType, Tip);
}

}  // namespace gf
