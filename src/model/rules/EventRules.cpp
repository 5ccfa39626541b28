// The lottery, redeem codes, the nickname, the tile game and the weather.

#include "model/rules/EventRules.h"
#include "model/ResultCode.h"
#include "model/clock/WorldTimeManager.h"
#include "model/formulas/EventWindows.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/RuleSupport.h"
#include "model/run/RunningManager.h"
#include "tables/GameEnums.h"
#include "tables/StaticConfig.h"
#include "tables/roosters/StaticCock.h"

namespace gf {

using namespace rules;

void ApiHelper::UpdateLotteryRollNumber(int number) {
    // Once mIsLotteryed is set, further numbers are dropped without a word.
    if (!User().mIsLotteryed) User().UpdateLotteryRollNumber(number);
}

void ApiHelper::StartLottery(const ResultCallback<>& callback) {
    if (RunningManager::Instance->IsLotteryDrawing) return Refuse(callback);
    if (!WorldTimeManager::Instance->IsWorldTimeSafe()) return Refuse(callback, "该功能需要联网，请检查网络状态");
    if (!GameFunction::IsLotteryDuring()) return Refuse(callback, "该活动暂未开启");
    // One cost per draw, picked by mLotteryIndex. With costs of 3 and 6 and an index of 1,
    // mLottryCount must be at least 6; an index of 2 is past the end and refused.
    const auto costs = StaticDataInterface::Configs.GetIntArrayDataById("LotteryCostNumber");
    // Must stay ahead of the next line, where at() would throw on an index past the end.
    if (User().mLotteryIndex >= std::ssize(costs)) return Refuse(callback, "当前任务数据不存在");
    if (User().mLottryCount < costs.at(User().mLotteryIndex)) return Refuse(callback, "请先完成抽奖任务");
    RunningManager::Instance->IsLotteryDrawing = true;
    Done(callback);
}

void ApiHelper::EndLottery(int rewardType) {
    // Lowers the flag that StartLottery raised, or no further draw could open.
    RunningManager::Instance->IsLotteryDrawing = false;
    User().EndLottery(rewardType);
    // The prize of our own is paid in the same frame.
    User().MarkGranted();
}

void ApiHelper::AbortLottery() {
    // Nothing is booked, so mLotteryIndex and mLottryCount stay as they were for another try.
    RunningManager::Instance->IsLotteryDrawing = false;
}

void ApiHelper::CommitLotteryRewardAddress(const ResultCallback<>& callback) {
    User().CommitLotteryRewardAddress();
    Done(callback);
}

void ApiHelper::StartRedeemCode(const std::string& giftTypes, const std::string& giftCounts,
                                const ResultCallback<>& callback) {
    // Types and counts pair up by position. Two types with one count are refused here, before
    // anything has been granted.
    if (Utils::ParseList<int>(giftTypes).size() != Utils::ParseList<int>(giftCounts).size()) return Refuse(callback);
    for (const auto& [type, count] : ParsePropsAmounts(giftTypes, giftCounts)) {
        if (type == kCockRewardType) {
            // For a rooster the count is not an amount: it holds the species id that GiveCock
            // takes.
            GiveCock(count, GainCockPath::Active);
        } else {
            UpdateProps(type, count);
        }
    }
    User().MarkGranted();
    Done(callback);
}

void ApiHelper::SetUserNickName(const std::string& nickName, const ResultCallback<>& callback) {
    if (nickName.empty()) return Refuse(callback, "名字不能为空");
    User().SetUserNickName(nickName);
    Done(callback);
}

void ApiHelper::StartPlaySheep(const ResultCallback<>& callback) {
    User().StartPlaySheep();
    Done(callback);
}

void ApiHelper::PassLevelSheep(const ResultCallback<int64_t>& callback) {
    const int cockID = RandomHelper::RandomItem(StaticDataInterface::Cocks.GetAllGodTypeCocks());
    const int64_t cockUID = GiveCock(cockID, GainCockPath::Active);
    // A UID of 0 means that no rooster was given. The level is then not booked as passed.
    if (cockUID == 0) return Refuse(callback);
    User().PassLevelSheep();
    Done(callback, cockUID);
}

void ApiHelper::ChangeWeather(const ResultCallback<>& callback) {
    User().ChangeWeather(false);
    Done(callback);
}

}  // namespace gf
