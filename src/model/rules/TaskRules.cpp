/*
 * Pays the rewards for signing in, daily tasks and guide tasks, and records progress through the
 * guide. Each reward is first checked against its table row and the player's state, and a refusal
 * comes before anything is paid or marked. Marking the claim in the user model is what makes a
 * repeated request fail. Sign-in and daily rewards are paid before they are marked, guide tasks
 * the other way round.
 */
#include "model/rules/TaskRules.h"
#include "model/ResultCode.h"
#include "model/formulas/TaskRouter.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/RuleSupport.h"
#include "tables/GameEnums.h"
#include "tables/tasks/StaticDailyTaskReward.h"
#include "tables/tasks/StaticGuideTask.h"
#include "tables/tasks/StaticSignIn.h"

namespace gf {

using namespace rules;

namespace {

// The values double as reward indexes, so their order must match the thresholds in PointNumber:
// index 0 pays gold, 1 diamonds, 2 items.
enum DailyTier { kGoldTier, kDiamondTier, kPropsTier };

// The calendar starts over after its last day.
const Static_SignIn_t* NextSignInDay() {
    const int days = StaticDataInterface::SignIn.GetCount();
    // Also keeps the remainder below from dividing by zero.
    if (days == 0) return nullptr;
    // Days count from 1, so a remainder of 0 stands for the last one. In a calendar of 7 days,
    // index 7 gives day 7 and index 8 gives day 1.
    const int day = User().mSignInDayIndex % days;
    return StaticDataInterface::SignIn.GetSignInInfo(day == 0 ? days : day);
}

void PayDailyTier(const Static_DailyTaskReward_t& reward, int tier) {
    switch (tier) {
        case kGoldTier: return ApiHelper::UpdateProps(Constant::Gold_ID, reward.Gold);
        case kDiamondTier: return ApiHelper::UpdateProps(Constant::Diamond_ID, reward.Diamond);
        case kPropsTier: return GiveProps(reward.PropsIds, reward.PropsNumber);
        default: break;
    }
}

}  // namespace

void ApiHelper::SignIn(const ResultCallback<>& callback) {
    if (User().mIsSignIn) return Refuse(callback, "今日已签到");
    const auto* day = NextSignInDay();
    if (!day) return Refuse(callback, "已完成签到");

    // The three parts are independent, so one day can pay gold, an item and a rooster together.
    if (day->Gold > 0) UpdateGold(day->Gold);
    if (day->PropsID > 0) UpdateProps(day->PropsID, day->PropsCount);
    if (day->CockID > 0) GiveCock(day->CockID, GainCockPath::None);
    // Follows the payments and sets up the refusal at the top for another try on the same day.
    User().UpdateSignIn();
    Done(callback);
}

void ApiHelper::ReceiveDialyTaskReward(int rewardIndex, const ResultCallback<>& callback) {
    UserModel& user = User();
    // The row for the player's present level supplies both the thresholds and the amounts.
    const auto* reward = StaticDataInterface::DailyTaskReward.GetDailyTaskReward(user.mUserLevel);
    if (!reward) return Refuse(callback, fmt::format("不存在的任务奖励id,当前账号等级：{}", user.mUserLevel));
    const auto thresholds = Utils::ParseList<int>(reward->PointNumber);
    // Guards the element access in the next condition, which is skipped for a bad index. With
    // three thresholds, 0 to 2 are accepted.
    const bool isTier = rewardIndex >= 0 && rewardIndex < std::ssize(thresholds);
    if (!isTier || user.GetDailyTaskPoints() < thresholds[rewardIndex]) return Refuse(callback, "未达到奖励条件");
    // No entry means the reward has not been claimed yet.
    const TaskStatus* status = FindValue(user.mDailyTaskRewards, rewardIndex);
    if (status && *status == TaskStatus::ReceiveReward) return Refuse(callback, "该任务已经领取");

    PayDailyTier(*reward, rewardIndex);
    user.ReceiveDialyTaskReward(rewardIndex);
    GameFunction::ExecTaskEvent(TaskType::ReceiveDailyTaskOnce, 0, 1);
    Done(callback);
}

void ApiHelper::ReceiveGuideTaskReward(int taskID, const ResultCallback<>& callback) {
    const auto* task = StaticDataInterface::GuideTask.GetGuideTask(taskID);
    if (!task) return Refuse(callback, "当前任务不存在");
    // A reference to the live quest, not a copy, so it is read only until the quest moves on.
    const auto& current = User().mGuideTaskInfo;
    if (!current || current->mGuideTaskID != taskID) return Refuse(callback, "不是当前正在进行的任务");
    if (current->mGuideTaskStatus != TaskStatus::Complete) return Refuse(callback, "请完成任务后领取奖励");

    // The quest moves on first, so that the reward can count toward the next task.
    User().ReceiveGuideTaskReward(taskID);
    // Reads the table row found at the start, since the player's current quest may already be the
    // next one.
    GiveProps(task->RewardProps, task->RewardPropsCount);
    Done(callback);
}

void ApiHelper::RefreshGuide(int groupID, int guideIndx, const ResultCallback<>& callback) {
    User().UpdateGuide(groupID, guideIndx);
    Done(callback);
}

void ApiHelper::AddFinishedGuideGroupID(int groupId, const ResultCallback<>& callback) {
    User().AddFinishedGuideGroupID(groupId);
    Done(callback);
}

}  // namespace gf
