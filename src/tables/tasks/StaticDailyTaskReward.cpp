/*
 * Ties DailyTaskReward.csv to a table keyed by AccountLevel, and asks for the first row to be kept
 * where a level repeats.
 */
#include "tables/tasks/StaticDailyTaskReward.h"

#include "engine/data/Fields.h"

namespace gf {

StaticDailyTaskReward::StaticDailyTaskReward()
    : KeyedTable("DailyTaskReward.csv", "AccountLevel", &Row::AccountLevel, DuplicateKeys::KeepFirst) {}
void Static_DailyTaskReward_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, AccountLevel, PointNumber, Gold, Diamond, PropsIds, PropsNumber, PhysicalePower);
}

}  // namespace gf
