/*
 * Ties SignIn.csv to a table keyed by DayIndex and lists the columns of a day's reward.
 */
#include "tables/tasks/StaticSignIn.h"

#include "engine/data/Fields.h"

namespace gf {

StaticSignIn::StaticSignIn() : KeyedTable("SignIn.csv", "DayIndex", &Row::DayIndex) {}
void Static_SignIn_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, DayIndex, Gold, PropsID, PropsCount, CockID);
}

}  // namespace gf
