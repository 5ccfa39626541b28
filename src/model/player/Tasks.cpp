// Daily tasks, the main quest, achievements and the atlas.

#include "model/Presenter.h"
#include "model/formulas/Eligibility.h"
#include "model/formulas/Stats.h"
#include "model/formulas/TaskRouter.h"
#include "model/player/StateSupport.h"
#include "tables/GameEnums.h"
#include "tables/tasks/StaticAchievement.h"
#include "tables/tasks/StaticGuideTask.h"

namespace gf {

using namespace state;

namespace {

// The wildcard works only on the table's side: a required value of -1 accepts every event, while a
// required 5 accepts only an event whose condition is 5.
bool Meets(int required, int condition) {
    return required == UserModel::kAnyCondition || required == condition;
}

// The row of the current main-quest task while it waits for events of this type.
const Static_GuideTask_t* PendingTask(const std::optional<GuideTaskInfo>& current, TaskType type) {
    // A completed task waits here for its reward, so later events neither change its count nor
    // show its banner again.
    if (!current || current->mGuideTaskStatus == TaskStatus::Complete) return nullptr;
    const auto* task = StaticDataInterface::GuideTask.GetGuideTask(current->mGuideTaskID);
    return task && task->Type == Code(type) ? task : nullptr;
}

void ShowBanner(const Static_GuideTask_t& task) {
    Presenter::Current().ShowQuestFinished(StaticDataInterface::GuideTask.GetDiscription(task.ID));
}

}  // namespace

// Counts events and nothing more. Whether a task is finished is worked out on demand, when
// GetDailyTaskPoints compares this count with each row's FinishCondition.
void UserModel::UpdateDailyTask(TaskType type) {
    if (!GameFunction::IsModuleOpen(OpenModuleType::DailyTask)) return;
    ++mDailyTasks[type];
    DailyFlags().SetBool(Constant::KEY_DAILY_TASK, true);
    MarkChanged();
}

void UserModel::ReceiveDialyTaskReward(int rewardIndex) {
    mDailyTaskRewards[rewardIndex] = TaskStatus::ReceiveReward;
    MarkChanged();
}

// Turns an increment into a total and leaves the checks to CheckGuideTaskByCount. With 3 stored
// and 2 more, it passes 5; if the current task waits for another type, that total is dropped
// there.
void UserModel::CheckGuideTaskByTimes(TaskType type, int condition, int64_t times) {
    if (mGuideTaskInfo) CheckGuideTaskByCount(type, condition, mGuideTaskInfo->mGuideTaskTimes + times);
}

void UserModel::CheckGuideTaskByCount(TaskType type, int condition, int64_t number) {
    const auto* task = PendingTask(mGuideTaskInfo, type);
    if (!task || !Meets(task->FinishCondition, condition)) return;
    // Progress is replaced, so it can fall while the task is pending. It isn't capped either: a
    // total of 7 for a task that needs 5 is stored as 7.
    mGuideTaskInfo->mGuideTaskTimes = number;
    MarkChanged();
    if (number >= task->CompleteNumber) {
        mGuideTaskInfo->mGuideTaskStatus = TaskStatus::Complete;
        ShowBanner(*task);
    }
    // Sent for partial progress too, not only on completion.
    Emit(Constant::MSG_NOTIFY_REFRESH_GUIDE_TASK);
}

void UserModel::CheckGuideTaskByGamelevel(TaskType type, int stageKey) {
    const auto* task = PendingTask(mGuideTaskInfo, type);
    // The comparison is strict because a stage key names the first level not yet won. A task with
    // condition 12 still waits at key 12, and completes at key 13.
    if (!task || task->FinishCondition >= stageKey) return;
    mGuideTaskInfo->mGuideTaskTimes = 1;
    mGuideTaskInfo->mGuideTaskStatus = TaskStatus::Complete;
    MarkChanged();
    Emit(Constant::MSG_NOTIFY_REFRESH_GUIDE_TASK);
    ShowBanner(*task);
}

void UserModel::ReceiveGuideTaskReward(int taskID) {
    // The ID check makes a repeated call harmless: after the first one the current task is already
    // taskID + 1, so a second call for taskID can't skip a task.
    if (!mGuideTaskInfo || mGuideTaskInfo->mGuideTaskID != taskID) return;
    // A fresh record puts the count and status back to their defaults. Task IDs are taken as
    // consecutive. After the last row the record still moves on, but PendingTask then finds no row
    // and ignores events.
    mGuideTaskInfo = GuideTaskInfo{.mGuideTaskID = taskID + 1};
    MarkChanged();
    if (const auto* next = StaticDataInterface::GuideTask.GetGuideTask(taskID + 1))
        GameFunction::RefreshGuideTask(static_cast<TaskType>(next->Type), next->FinishCondition);
    Emit(Constant::MSG_NOTIFY_REFRESH_GUIDE_TASK);
}

void UserModel::CheckAchievementTaskByTimes(TaskType type, int condition, int64_t times) {
    // Unlike the main quest, which has one current task, all achievements of this type that accept
    // the condition progress side by side.
    for (const auto* achievement : StaticDataInterface::Achievement.GetAchievements(type)) {
        if (Meets(achievement->CompleteCondition, condition)) AddAchievementProgress(*achievement, times);
    }
}

void UserModel::CheckAchevementTaskByCount(TaskType type, int condition, int64_t number) {
    for (const auto* achievement : StaticDataInterface::Achievement.GetAchievements(type)) {
        if (Meets(achievement->CompleteCondition, condition)) SetAchievementProgress(*achievement, number);
    }
}

// No condition is checked here: the stage key itself is stored as the progress and compared with
// CompleteNumber.
void UserModel::CheckAchievementTaskByGamelevel(TaskType type, int stageKey) {
    for (const auto* achievement : StaticDataInterface::Achievement.GetAchievements(type))
        SetAchievementProgress(*achievement, stageKey);
}

void UserModel::AddAchievementProgress(const Static_Achievement_t& achievement, int64_t times) {
    const AchievementTaskInfo& record = mAchievementInfos[achievement.ID];
    // A finished achievement stops adding up here, whereas the ByCount and ByGamelevel paths go on
    // replacing its number.
    if (!record.isComplete) SetAchievementProgress(achievement, record.times + times);
}

// An achievement stays complete even when what it counts falls again.
void UserModel::SetAchievementProgress(const Static_Achievement_t& achievement, int64_t progress) {
    AchievementTaskInfo& record = mAchievementInfos[achievement.ID];
    record.achievementID = achievement.ID;
    record.times = progress;
    // The flag lets completion happen only once. The achievement bonus is part of the stats that
    // MyCockInfo caches, so those caches must be dropped when an achievement completes.
    if (!record.isComplete && progress >= achievement.CompleteNumber) {
        record.isComplete = true;
        ClearAllRealData();
    }
    MarkChanged();
}

// The first rooster of a species counts as a catch, however it was gained.
void UserModel::UpdateSampleCockByGain(int cockID, GainCockPath path) {
    // The entry has to exist before counting, because CountSampleTask ignores a species without
    // one. A new species that is caught still counts once, not twice; a later gain by another path
    // adds nothing.
    const bool isNew = mSampleCocks.try_emplace(cockID, SampleCockInfo{.ID = cockID}).second;
    if (isNew || path == GainCockPath::Catch) UpdateSampleTaskByCatch(cockID);
}

void UserModel::UpdateSampleTaskByCatch(int cockID) {
    CountSampleTask(cockID, &SampleCockInfo::catchTimes);
}

void UserModel::UpdateSampleTaskByMating(int cockID) {
    CountSampleTask(cockID, &SampleCockInfo::matingTimes);
}

void UserModel::UpdateSampleTaskByDispath(int cockID) {
    CountSampleTask(cockID, &SampleCockInfo::dispatchTimes);
}

void UserModel::UpdateSampleTaskByCombo(int cockID) {
    CountSampleTask(cockID, &SampleCockInfo::comboTimes);
}

// The member pointer selects which counter of the entry goes up, so the four atlas events share
// the same lookup, cache and save handling.
void UserModel::CountSampleTask(int cockID, int SampleCockInfo::*counter) {
    SampleCockInfo* entry = FindValue(mSampleCocks, cockID);
    if (!entry) return;
    ++(entry->*counter);
    // Checked after the increment, so that the new count is seen. The atlas bonus is also held in
    // the cached stats, which must then be worked out again.
    if (GameFunction::IsAtlasTaskComplete(cockID)) ClearAllRealData();
    MarkChanged();
}

}  // namespace gf
