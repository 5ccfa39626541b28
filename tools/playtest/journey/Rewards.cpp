// The errands that only collect.
#include <fmt/core.h>

#include "framework/util/Utils.h"
#include "model/formulas/Eligibility.h"
#include "playtest/journey/Errands.h"
#include "playtest/journey/Plans.h"
#include "playtest/journey/Visitor.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {

using Plans::Player;

void Errands::SignIn(Visitor& visitor) {
    if (Player().mIsSignIn) return;
    visitor.Tap("@signIn");
    visitor.Tap("SignInDayItem > mButtonReceive");
}

void Errands::ClaimQuests(Visitor& visitor) {
    const auto isDue = [] { return Player().mGuideTaskInfo->mGuideTaskStatus == TaskStatus::Complete; };
    // Claiming one task can bring up another that is already complete, so claims go on until the
    // current one is not. The task's ID is the value that shows a claim has gone through.
    visitor.Repeat(
        "a claim", "the main quest", isDue, [] { return Player().mGuideTaskInfo->mGuideTaskID; },
        [&] {
            visitor.Tap("@MainQuests");
            visitor.Tap("TaskDialog > @click");
            // The next round taps the village's quest button, so the dialog has to be gone first.
            visitor.Await([] { return !Visitor::Sees("TaskDialog"); }, "the quest to be paid");
        });
}

void Errands::ClaimDailyChests(Visitor& visitor) {
    if (!GameFunction::IsModuleOpen(OpenModuleType::DailyTask)) return;
    const auto* chests = StaticDataInterface::DailyTaskReward.GetDailyTaskReward(Player().mUserLevel);
    const std::vector<int> thresholds = Utils::ParseList<int>(chests->PointNumber);
    for (int tier = 0; tier < std::ssize(thresholds); ++tier) {
        // Tiers are numbered from 0 in the order of the thresholds. With thresholds of 20, 40 and
        // 60, 45 points and tier 0 already claimed, only tier 1 is tapped.
        if (Player().GetDailyTaskPoints() < thresholds[tier] || Player().mDailyTaskRewards.contains(tier)) continue;
        if (!Visitor::Sees("DailyTaskDialog")) visitor.Tap("@task");
        visitor.Tap(fmt::format("DialyTaskRewardItem[{}]", tier));
        // The deed counts only once the player's records list the tier as claimed, since a tap
        // alone does not prove it.
        if (Player().mDailyTaskRewards.contains(tier)) ++visitor.diary.deeds[TaskType::ReceiveDailyTaskOnce];
        visitor.diary.usedModules.insert(OpenModuleType::DailyTask);
    }
}

}  // namespace gf
