/*
 * Ties the rows of BeautyContest.csv to their fields, keyed by ID; the file name lacks the class's
 * "Cock".
 */
#include "tables/care/StaticCockBeautyContest.h"

#include "engine/data/Fields.h"

namespace gf {

StaticCockBeautyContest::StaticCockBeautyContest() : KeyedTable("BeautyContest.csv", "ID", &Row::ID) {}
void Static_BeautyContest_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Tip, Glamour);
}

}  // namespace gf
