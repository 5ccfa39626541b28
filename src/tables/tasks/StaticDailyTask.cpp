/*
 * Ties DailyTask.csv to a table keyed by ID and lists the row fields that its columns fill.
 */
#include "tables/tasks/StaticDailyTask.h"

#include "engine/data/Fields.h"

namespace gf {

StaticDailyTask::StaticDailyTask() : KeyedTable("DailyTask.csv", "ID", &Row::ID) {}
void Static_DailyTask_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, TaskType, FinishCondition, Des, RewardPoint);
}

}  // namespace gf
