/*
 * Fills one line of the daily task list from the task's table row and the player's count for that
 * kind of task.
 */
#include "village/tasks/DailyTaskItem.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/player/UserModel.h"
#include "tables/GameEnums.h"
#include "tables/tasks/StaticDailyTask.h"

namespace gf {
namespace {

constexpr Color kPendingColor = Color::FromRgb(0x423f2d);
constexpr Color kCompleteColor = Color::FromRgb(0x394d52);

}  // namespace

void DailyTaskItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mRewardPoint, mTaskDes, mProgress, mSlider, mPending, mComplete);
}

void DailyTaskItem::InitItem(int dailyTaskID) {
    const Static_DailyTask_t* task = StaticDataInterface::DailyTask.GetDailyTask(dailyTaskID);
    // An unknown ID leaves the line and its public fields untouched.
    if (!task) return;
    mDialyTaskId = dailyTaskID;
    mDialyPointNumber = task->RewardPoint;

    const int goal = task->FinishCondition;
    // Counts are kept by task type and not by task ID, so two tasks of one type share a count. A
    // type without an entry reads as zero.
    const int* count = FindValue(UserModel::Instance().mDailyTasks, static_cast<TaskType>(task->TaskType));
    // Capped at the goal, so a count of 7 with a goal of 5 shows "5/5" and fills the bar exactly.
    // The cap is also why the test for completion can use equality.
    const int progress = std::min(count ? *count : 0, goal);
    const bool isComplete = progress == goal;

    mRewardPoint->SetText(mDialyPointNumber);
    mTaskDes->SetText(Strings::ReplaceAll(task->Des, "<number>", std::to_string(goal)));
    mTaskDes->SetColor(isComplete ? kCompleteColor : kPendingColor);
    mProgress->SetText(fmt::format("{}/{}", progress, goal));
    // The goal is the divisor, so the table must give one above zero.
    mSlider->SetFillAmount(static_cast<float>(progress) / static_cast<float>(goal));
    mPending->SetActive(!isComplete);
    mComplete->SetActive(isComplete);
}

}  // namespace gf
