/*
 * Ties the rows of Chapter.csv to their fields, with GroupID as the key instead of a separate ID.
 */
#include "tables/campaign/StaticChapter.h"

#include "engine/data/Fields.h"

namespace gf {

StaticChapter::StaticChapter() : KeyedTable("Chapter.csv", "GroupID", &Row::GroupID) {}
void Static_Chapter_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, GroupID, CityID, GroupIcon, ChapterName, PointIndex);
}

}  // namespace gf
