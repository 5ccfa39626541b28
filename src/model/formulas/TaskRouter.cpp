/*
 * Carries a game event to the daily tasks, the main quest and the achievements, guided by one
 * table that tells how each of them counts that type of event. ExecTaskEvent finds the row, lets
 * the player state replace the count where it knows better, and then serves the three systems in
 * turn; RefreshGuideTask takes the same path for the main quest alone. The progress itself lives
 * in UserModel. Rosters, building levels and the campaign stage are read from there during the
 * call, so a change must be stored before its event is raised. A type without a row is dropped
 * silently.
 */
#include <algorithm>
#include <array>

#include "model/formulas/Stats.h"
#include "model/formulas/TaskRouter.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "tables/GameEnums.h"
#include "tables/roosters/StaticCock.h"
#include "tables/tasks/StaticAchievement.h"
#include "tables/tasks/StaticGuideTask.h"

namespace gf {
namespace {

// How a task system takes an event.
enum class Counting {
    None,
    Add,          // The event's count adds to the progress.
    Total,        // The event's count is the new total.
    Roster,       // The owned roosters that meet the task's threshold are counted anew.
    Stage,        // The campaign progress is compared with the task.
    DealAtLeast,  // A deal counts when its price, in percent of the listing, reaches the task's.
    // The mirror of DealAtLeast: at a threshold of 80, a deal at 75 percent of the listing counts
    // and one at 90 does not.
    DealAtMost,
};

// One row per event type. Supporting a new type takes a row here and, if it counts the roster, a
// case in MeetsThreshold too, since a type unknown there counts no rooster.
struct Route {
    TaskType type;
    // Daily tasks have no counting mode: they are told the type only, without condition or count.
    bool isDaily;
    // The two deal modes have no effect in this column, because AdvanceMainQuest does not handle
    // them.
    Counting mainQuest;
    Counting achievements;
};

using enum Counting;
// A type may appear only once, because FindRoute stops at the first match and would never reach a
// second row.
constexpr std::array kRoutes = std::to_array<Route>({
    {TaskType::KnockDownOnce, true, None, None},
    {TaskType::ReleaseSkillOnce, true, Add, None},
    {TaskType::MatingOnce, true, Add, Add},
    {TaskType::CatchCockOnce, true, Add, Add},
    {TaskType::GainCockOnce, false, Add, Add},
    {TaskType::HaveCockChildIndexCount, false, Roster, None},
    {TaskType::HaveCockLevelCount, false, Roster, Roster},
    {TaskType::HaveCockGrowCount, false, Roster, Roster},
    {TaskType::HaveCockTypeCount, false, Roster, Roster},
    {TaskType::HaveCockQualityCount, false, Roster, Roster},
    {TaskType::PvpGainLimitCock, false, None, Add},
    {TaskType::TrainCockOnce, true, Add, None},
    {TaskType::FeedingCookOnce, true, Add, None},
    {TaskType::CatchEventEggCount, false, Add, None},
    {TaskType::CritOnce, false, Add, None},
    {TaskType::AdsOnce, true, Add, None},
    {TaskType::OnceGold, false, Total, Total},
    {TaskType::OnceDiamond, false, Total, Total},
    {TaskType::GameLevelOnce, false, Add, Add},
    {TaskType::GameLevelID, false, Stage, Stage},
    {TaskType::AuctionOnce, false, Add, Add},
    {TaskType::AuctionSellOnce, false, None, DealAtLeast},
    {TaskType::AuctionBuyOnce, false, None, DealAtMost},
    {TaskType::ShopBuyOnce, false, Add, None},
    {TaskType::DispatchOnce, false, Add, None},
    {TaskType::MakeSlingshotOnce, false, Add, None},
    {TaskType::SellCockOnce, false, Add, None},
    {TaskType::UpgradeBuildOnce, false, Total, None},
    {TaskType::ReceiveDailyTaskOnce, false, Add, None},
    {TaskType::PvpLevel, false, None, Add},
});

// The pointer leads into the constant table, so it stays valid for the whole run. Null means that
// no system counts this type.
const Route* FindRoute(TaskType type) {
    const auto route = std::ranges::find(kRoutes, type, &Route::type);
    return route == kRoutes.end() ? nullptr : &*route;
}

// Whether one rooster counts toward a task. The meaning of the threshold, and even the direction
// of the comparison, depends on the type.
bool MeetsThreshold(const MyCockInfo& cock, TaskType type, int threshold) {
    switch (type) {
        case TaskType::HaveCockChildIndexCount: return cock.childIndex >= threshold;
        case TaskType::HaveCockLevelCount: return cock.level >= threshold;
        case TaskType::HaveCockGrowCount: return GameFunction::GetCockGrowingScore(cock) >= threshold;
        // Equality, because the threshold names a kind here and not a minimum.
        case TaskType::HaveCockTypeCount: return cock.GetSpecies()->Heterogeneous == threshold;
        // Lower numbers are better qualities, so a threshold of 11 accepts 9, 10 and 11.
        case TaskType::HaveCockQualityCount: return cock.GetSpecies()->Quality <= threshold;
        default: return false;
    }
}

// Counts from scratch on each call, so the number can also fall once roosters are gone. With
// levels 8, 10 and 12 and a threshold of 10, the result is 2.
int64_t CountRoster(const UserModel& user, TaskType type, int threshold) {
    return std::count_if(user.mCocks.begin(), user.mCocks.end(),
                         [=](const auto& entry) { return MeetsThreshold(*entry.second, type, threshold); });
}

// The level that the player state holds for a building, or the event's own count for a building
// that has no case here.
int64_t BuildingLevel(const UserModel& user, int building, int64_t fallback) {
    switch (static_cast<BuildingType>(building)) {
        case BuildingType::Mating: return user.mMatintLevel;
        case BuildingType::Train: return user.mTrainLevel;
        case BuildingType::PropsHouse: return user.mSlingShotLevel;
        case BuildingType::Catch: return user.mCatchLevel;
        default: return fallback;
    }
}

// For a few types the player state knows the count better than the event does.
int64_t EffectiveCount(const UserModel& user, TaskType type, int condition, int64_t count) {
    switch (type) {
        // One step per event, whatever number the caller passed.
        case TaskType::PvpGainLimitCock: return 1;
        // The condition names the building here. Its stored level serves as the new total, so the
        // upgrade must be in the player state before the event comes.
        case TaskType::UpgradeBuildOnce: return BuildingLevel(user, condition, count);
        // Once any daily reward is on record this is exactly 1, which also lets RefreshGuideTask
        // credit a reward collected before the quest began.
        case TaskType::ReceiveDailyTaskOnce: return user.mDailyTaskRewards.empty() ? count : 1;
        default: return count;
    }
}

// Only the current main-quest task can advance. Without one, or when it waits for another type of
// event, nothing happens.
void AdvanceMainQuest(UserModel& user, const Route& route, int condition, int64_t count) {
    const auto* task =
        user.mGuideTaskInfo ? StaticDataInterface::GuideTask.GetGuideTask(user.mGuideTaskInfo->mGuideTaskID) : nullptr;
    if (!task || task->Type != Code(route.type)) return;
    const int threshold = task->FinishCondition;
    switch (route.mainQuest) {
        case Counting::Add: return user.CheckGuideTaskByTimes(route.type, condition, count);
        case Counting::Total: return user.CheckGuideTaskByCount(route.type, condition, count);
        // The task's own threshold takes the place of the event's condition, and the event's count
        // is ignored: the roster alone decides.
        case Counting::Roster:
            return user.CheckGuideTaskByCount(route.type, threshold, CountRoster(user, route.type, threshold));
        case Counting::Stage: return user.CheckGuideTaskByGamelevel(route.type, user.GetStageKey());
        default: return;
    }
}

// Unlike the main quest, several achievements of one type can be open at once, each with its own
// threshold.
void AdvanceAchievements(UserModel& user, const Route& route, int condition, int64_t count) {
    switch (route.achievements) {
        case Counting::None: return;
        case Counting::Add: return user.CheckAchievementTaskByTimes(route.type, condition, count);
        case Counting::Total: return user.CheckAchevementTaskByCount(route.type, condition, count);
        case Counting::Stage: return user.CheckAchievementTaskByGamelevel(route.type, user.GetStageKey());
        // Roster and the two deal modes leave the switch here for the loop below; the other modes
        // have returned by now.
        default: break;
    }
    // The rest compare each achievement's own threshold.
    for (const auto* achievement : StaticDataInterface::Achievement.GetAchievements(route.type)) {
        const int threshold = achievement->CompleteCondition;
        // Roster needs a separate count for each achievement, since a different threshold picks
        // different roosters.
        if (route.achievements == Counting::Roster) {
            user.CheckAchevementTaskByCount(route.type, threshold, CountRoster(user, route.type, threshold));
        } else if (route.achievements == Counting::DealAtLeast ? condition >= threshold : condition <= threshold) {
            // The condition is the deal's percentage. Under DealAtLeast, a sale at 160 advances
            // achievements with thresholds 120 and 150, but not one with 200.
            user.AddAchievementProgress(*achievement, count);
        }
    }
}

}  // namespace

void GameFunction::ExecTaskEvent(TaskType taskType, int condition, int64_t count) {
    const Route* route = FindRoute(taskType);
    if (!route) return;
    UserModel& user = UserModel::Instance();
    // Replaced once, before the main quest and the achievements use it, so both work with the same
    // number.
    count = EffectiveCount(user, taskType, condition, count);
    if (route->isDaily) user.UpdateDailyTask(taskType);
    AdvanceMainQuest(user, *route, condition, count);
    AdvanceAchievements(user, *route, condition, count);
}

std::vector<TaskType> GameFunction::RoutedTaskTypes() {
    std::vector<TaskType> types;
    for (const Route& route : kRoutes) types.push_back(route.type);
    return types;
}

// Goes through the main-quest half of ExecTaskEvent only, with a count taken from the player state
// and not from an event.
void GameFunction::RefreshGuideTask(TaskType taskType, int condition) {
    const Route* route = FindRoute(taskType);
    if (!route) return;
    UserModel& user = UserModel::Instance();
    // Types other than gold and diamonds start from 0, which adds no step to tasks that count
    // events. Building levels and collected daily rewards are filled in by EffectiveCount, while
    // Roster and Stage tasks do not look at the count at all.
    const int64_t total = taskType == TaskType::OnceGold      ? user.mOnceGold
                          : taskType == TaskType::OnceDiamond ? user.mOnceDiamond
                                                              : 0;
    AdvanceMainQuest(user, *route, condition, EffectiveCount(user, taskType, condition, total));
}

}  // namespace gf
