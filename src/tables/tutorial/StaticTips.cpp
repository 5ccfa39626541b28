/*
 * Ties Tips.csv to a table without a key, since the rows of one group share their ID.
 */
#include "tables/tutorial/StaticTips.h"

#include "engine/data/Fields.h"

namespace gf {

StaticTips::StaticTips() : Table("Tips.csv") {}
void Static_Tips_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Tittle, Des);
}

}  // namespace gf
