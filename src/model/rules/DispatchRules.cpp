/*
 * Sends teams into realms, calls them back, hurries them and pays them on their return. Every
 * operation works on the player's mDispatchInfos, keyed by realm, where a team that is not empty
 * marks an expedition under way. Checks come first and refuse with a tip, so a refused call leaves
 * the records as they were.
 */
#include <algorithm>

#include "model/ResultCode.h"
#include "model/formulas/Prices.h"
#include "model/formulas/Stats.h"
#include "model/formulas/TaskRouter.h"
#include "model/rules/CockRules.h"
#include "model/rules/DispatchRules.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/RuleSupport.h"
#include "services/DataAnalyticsManager.h"
#include "tables/GameEnums.h"
#include "tables/campaign/StaticGamelevel.h"
#include "tables/care/StaticDispatch.h"

namespace gf {

using namespace rules;

namespace {

constexpr const char* kNoExpeditionTip = "该秘境没有探险";

// A realm keeps its record between expeditions, for the sake of the day's skip count.
bool IsExploring(int id) {
    const DispatchInfos* record = FindValue(User().mDispatchInfos, id);
    return record && !record->cocks.empty();
}

// Why the team cannot leave; empty when it can.
std::string TeamRefusal(const std::vector<int64_t>& cocks, int fightPowerDemand) {
    // Summed in 64 bits, so that several large fight powers cannot overflow.
    int64_t fightPower = 0;
    for (const int64_t cockUID : cocks) {
        if (cockUID == 0) return "请先选择派遣的斗鸡";
        if (ApiHelper::IsCockDispatch(cockUID)) return "斗鸡已经在派遣中了";
        // The count includes the rooster itself, so 1 is normal. In a team of 5, 7, 5 the first 5
        // is counted twice and the team is refused.
        if (std::ranges::count(cocks, cockUID) > 1) return "不能派遣同一只斗鸡";
        fightPower += GameFunction::GetMyCockFightPower(cockUID);
    }
    return fightPower < fightPowerDemand ? fmt::format("斗鸡总战力需达到{}", fightPowerDemand) : "";
}

}  // namespace

void ApiHelper::StartDispatch(int id, const std::vector<int64_t>& cocks, const ResultCallback<>& callback) {
    // Places left at 0 count towards the size, so three zeros get past this line and are turned
    // down by TeamRefusal.
    if (cocks.size() < UserModel::kDispatchTeamSize) return Refuse(callback, "派遣需要3只斗鸡");
    const auto* realm = StaticDataInterface::Dispatch.GetDispach(id);
    if (!realm) return Refuse(callback, "当前秘境不存在");
    if (const auto tip = TeamRefusal(cocks, realm->FightPowerDemand); !tip.empty()) return Refuse(callback, tip);

    User().StartDispatch(id, cocks);
    GameFunction::ExecTaskEvent(TaskType::DispatchOnce, 0, 1);
    DataAnalyticsManager::Instance().Dispatch(id);
    Done(callback);
}

void ApiHelper::CancleDispatch(int id, const ResultCallback<>& callback) {
    if (!IsExploring(id)) return Refuse(callback, kNoExpeditionTip);
    User().EndDispatch(id);
    Done(callback);
}

void ApiHelper::CompleteDispatch(int id, int rewardDouble, const ResultCallback<>& callback) {
    if (!IsExploring(id)) return Refuse(callback, kNoExpeditionTip);
    UserModel& user = User();
    // A copy, so that the team stays fixed while rewards and tasks change the player's data.
    // IsExploring has found the record, so the brackets do not create one.
    const DispatchInfos expedition = user.mDispatchInfos[id];
    if (expedition.downTime > 0) return Refuse(callback, "探秘还没有结束");

    const int multiple =
        StaticDataInterface::GameLevel.GetDispatchRewardMultiple(user.mGameGroupID, user.mGameLevelID, id);
    // Without a reward row the expedition still ends, just unpaid. A reward count of 20 with
    // rewardDouble 3 pays 60.
    if (const auto reward = GameFunction::GetDispatchReward(id, multiple)) {
        for (size_t i = 0; i < reward->propsIDs.size(); ++i)
            UpdateProps(reward->propsIDs[i], rewardDouble * reward->propsCounts[i]);
    }
    for (const int64_t cockUID : expedition.cocks) {
        // A rooster that has left the roster meanwhile is passed over.
        if (const auto cock = user.FindCock(cockUID)) user.UpdateSampleTaskByDispath(cock->ID);
    }
    user.EndDispatch(id);
    Done(callback);
}

void ApiHelper::QuicklyCompleteDispatch(int id, const ResultCallback<>& callback) {
    const DispatchInfos* record = FindValue(User().mDispatchInfos, id);
    if (!record) return Refuse(callback, "不存在的派遣id");
    if (!IsExploring(id)) return Refuse(callback, kNoExpeditionTip);
    const auto* realm = StaticDataInterface::Dispatch.GetDispach(id);
    if (!realm) return Refuse(callback, fmt::format("派遣数据不存在{}", id));
    // With an AdCount of 3, skipTimes of 0, 1 and 2 pass and 3 is refused. Nothing is paid here:
    // the reward is left to CompleteDispatch.
    if (record->skipTimes >= realm->AdCount) return Refuse(callback, "已达次数上限");
    User().QuicklyDispatch(id);
    Done(callback);
}

}  // namespace gf
