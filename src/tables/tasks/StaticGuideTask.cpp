/*
 * Ties GuideTask.csv to a table keyed by ID and builds a task's display text: the row is found,
 * its FinishCondition is turned into a name that suits its Type, and both placeholders in Des are
 * replaced.
 */
#include "tables/tasks/StaticGuideTask.h"

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "tables/DisplayNames.h"

namespace gf {

StaticGuideTask::StaticGuideTask() : KeyedTable("GuideTask.csv", "ID", &Row::ID) {}
void Static_GuideTask_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Type, FinishCondition, CompleteNumber, RewardProps, RewardPropsCount, Des);
}

namespace {

std::string ConditionName(const Static_GuideTask_t& task) {
    switch (TaskType{task.Type}) {
        case TaskType::CatchCockOnce: return DisplayNames::ByIdGetQuality(task.FinishCondition);
        case TaskType::GameLevelID: return DisplayNames::ByIdGetLevel(task.FinishCondition);
        case TaskType::MakeSlingshotOnce: return DisplayNames::ByIdGetSlingShot(task.FinishCondition);
        case TaskType::UpgradeBuildOnce: return DisplayNames::ByIdBuilding(task.FinishCondition);
        // The other types show the bare number, so a condition of -1 reads "-1" wherever Des holds
        // its placeholder.
        default: return std::to_string(task.FinishCondition);
    }
}

}  // namespace

std::string StaticGuideTask::GetDiscription(int taskID) const {
    const Row* task = Find(taskID);
    if (!task) return "";
    const std::string text = Strings::ReplaceAll(task->Des, "{FinishCondition}", ConditionName(*task));
    // The unit is part of what is filled in: a CompleteNumber of 5 puts "5级" into the text, so Des
    // should not add it again.
    return Strings::ReplaceAll(text, "{CompleteNumber}", std::to_string(task->CompleteNumber) + "级");
}

}  // namespace gf
