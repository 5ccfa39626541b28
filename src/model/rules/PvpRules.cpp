/*
 * Runs the arena from the search for an opponent to the payment of rewards, with its state in the
 * user's mPvpInfo. A match passes through StartPvpMatch, StartPvpFight and EndPvpFight, and the
 * isPvpFight flag ties the last two together. EndPvpFight records a newly reached rank, which
 * ReceivePvpLevelReward later pays. Chests go through UnlockPvpRewardBox and then
 * OpenPvpRewardBox. Both kinds of reward are paid by PayEntry, which also fills the bundle given
 * to the callback.
 */
#include <algorithm>

#include "model/ResultCode.h"
#include "model/formulas/Prices.h"
#include "model/formulas/TaskRouter.h"
#include "model/records/RewardInfo.h"
#include "model/rules/PvpRules.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/RuleSupport.h"
#include "model/run/RunningManager.h"
#include "services/DataAnalyticsManager.h"
#include "tables/GameEnums.h"
#include "tables/StaticConfig.h"
#include "tables/economy/StaticGoldHelper.h"
#include "tables/pvp/StaticPvpLevelDraw.h"
#include "tables/pvp/StaticPvpWinBox.h"
#include "tables/pvp/StaticPvpWinDraw.h"
#include "tables/roosters/StaticCock.h"

namespace gf {

using namespace rules;

namespace {

// Pays one entry of a PvP reward list and notes it in `paid`. Gold is listed in units that grow with the chapter.
void PayEntry(PropsAmount entry, RewardInfo& paid) {
    // An entry {999, 12} gives one rooster of species 12, not twelve of anything. It is noted only
    // when GiveCock returned a UID, so the bundle never lists a rooster that was not handed over.
    if (entry.id == ApiHelper::kCockRewardType) {
        if (GiveCock(entry.count, GainCockPath::Pvp) != 0) paid.cockIDs.push_back(entry.count);
        return;
    }
    // The entry is a copy, so scaling it leaves the caller's list as it was. A listed 3 with a
    // chapter value of 200 pays, and notes, 600.
    if (entry.id == Constant::Gold_ID) entry.count *= StaticDataInterface::GoldHelper.GetGold(User().mGameGroupID);
    ApiHelper::UpdateProps(entry.id, entry.count);
    paid.AddProps(entry.id, entry.count);
}

// Draws the quality by weight first and keeps it for both pools. The ordinary pool is used when
// the percent roll misses, and also when the limited pool answers 0 for that quality.
int DrawChestSpecies(const Static_PvpWinDraw_t& draw) {
    const int quality = RandomHelper::RandomItemByWeights(Utils::ParseList<int>(draw.CockQuality),
                                                          Utils::ParseList<int>(draw.CockQualityWeights));
    const auto kindWeights = Utils::ParseList<int>(draw.SpecialWeights);
    const int limited =
        PercentRoll() <= draw.LimitCockWeights ? StaticDataInterface::Cocks.GetPvpCockLimit(quality, kindWeights) : 0;
    return limited > 0 ? limited : StaticDataInterface::Cocks.GetPvpCockByQuality(quality, kindWeights);
}

// The table row follows the player's tier at the moment of opening. Each roll draws from the full
// list again, so one entry can come up several times and is then paid each time. Without a row for
// the tier the bundle stays empty.
RewardInfo PayChest(int rolls) {
    RewardInfo paid;
    const auto* draw = StaticDataInterface::PvpWinDraw.GetPvpReward(PvpTier(User().GetPvpLevel()));
    if (!draw) return paid;
    const auto entries = ParsePropsAmounts(draw->RewardType, draw->RewardCount);
    const auto weights = Utils::ParseList<int>(draw->RewardTypeWeights);
    for (int i = 0; i < rolls; ++i) {
        // Entries and weights are matched by position. The entry must be copied, since a rooster's
        // count is overwritten below and the list serves the next roll too.
        PropsAmount entry = entries.at(RandomHelper::RandomWeightsIndex(weights));
        if (entry.id == ApiHelper::kCockRewardType) entry.count = DrawChestSpecies(*draw);
        PayEntry(entry, paid);
    }
    return paid;
}

}  // namespace

void ApiHelper::StartPvpMatch(const std::vector<int64_t>& cockUids, const ResultCallback<>& callback) {
    // Only tests for a ticket. StartPvpFight takes it, so a search that is cancelled costs none.
    if (User().mPvpInfo->pvpChallengeTicketNumber <= 0) {
        Presenter::Current().ShowTip("挑战票不足");
        if (callback) callback(ResultCode::NoPvpTicket);
        return;
    }
    const auto isOwned = [](int64_t cockUID) { return User().mCocks.contains(cockUID); };
    if (cockUids.size() < UserModel::kPvpTeamSize || !std::ranges::all_of(cockUids, isOwned))
        return Refuse(callback, "请先选择斗鸡");
    User().SetPvpMyOnWarCocks(cockUids);
    // No answer is given here on success: the callback is handed on and RunningManager answers it.
    RunningManager::Instance->StartPvpMatch(cockUids, callback);
}

void ApiHelper::CanclePvpMatch(const ResultCallback<>& callback) {
    RunningManager::Instance->CanclePvpMatch();
    User().RefreshPvpFightStatus(false);
    Done(callback);
}

void ApiHelper::StartPvpFight(const ResultCallback<>& callback) {
    User().RefreshPvpChallengeTicket(-1);
    // Keeps the score from before the fight, since EndPvpFight changes the stored one.
    RunningManager::Instance->PvpMyScore = User().mPvpInfo->pvpScore;
    User().RefreshPvpFightStatus(true);
    Done(callback);
}

void ApiHelper::EndPvpFight(bool isWin, const ResultCallback<>& callback) {
    UserModel& user = User();
    // Settled against the fight that StartPvpFight opened, once, whichever screen asks.
    if (!user.mPvpInfo->isPvpFight) return Refuse(callback);
    // Closed before anything is settled, so a second call meets the refusal above and cannot count
    // the result twice.
    user.RefreshPvpFightStatus(false);
    // The rank has to be read on both sides of RefreshPvpScore, or a rise could not be noticed.
    const int before = user.GetPvpLevel();
    if (isWin) user.RefreshPvpWinTimes();
    user.RefreshPvpScore(isWin);
    const int after = user.GetPvpLevel();
    DataAnalyticsManager::Instance().FightPVPResult(after, isWin);

    // A rank is recorded the first time only. A player who rises from 4 to 5, falls back and rises
    // again finds 5 in the map and gets no second reward. The task event is narrower still: it
    // fires when the rise also crosses into a higher tier.
    if (after > before && !user.mPvpInfo->pvpLevelRewardInfos.contains(after)) {
        if (PvpTier(after) > PvpTier(before)) GameFunction::ExecTaskEvent(TaskType::PvpLevel, PvpTier(after), 1);
        user.RefreshPvpLevelReward(after);
    }
    Done(callback);
}

void ApiHelper::AddPvpChallengeTicket(const ResultCallback<>& callback) {
    const int64_t full = StaticDataInterface::Configs.GetLongDataById("PvpChallengeTicket");
    // Passes the difference, because the user model takes a change: with 2 tickets held and 5 as
    // the full number, 3 are added.
    User().RefreshPvpChallengeTicket(full - User().mPvpInfo->pvpChallengeTicketNumber);
    Done(callback);
}

void ApiHelper::UnlockPvpRewardBox(int slotID, const ResultCallback<>& callback) {
    if (!User().FindPvpRewardBox(slotID)) return Refuse(callback, "当前没有可解锁的宝箱");
    for (const auto& [slot, box] : User().mPvpInfo->pvpRewardBoxInfos) {
        // Every status but Locking blocks the request, so a chest that has finished its countdown
        // but was not opened still holds the one place.
        if (box && box->status != PvpRewardBoxStatus::Locking) return Refuse(callback, "只能同时解锁一个宝箱");
    }
    User().UnlockPvpRewardBox(slotID);
    Done(callback);
}

void ApiHelper::OpenPvpRewardBox(int slotID, const ResultCallback<const RewardInfo&>& callback) {
    const PvpRewardBoxInfo* box = User().FindPvpRewardBox(slotID);
    if (!box) return Refuse(callback, "当前没有可开启的宝箱");
    // The chest's own row supplies the number of rolls; what they can yield comes from the tier's
    // row in PayChest.
    const auto* kind = StaticDataInterface::PvpBox.GetPvpBox(box->boxID);
    if (!kind) return Refuse(callback, fmt::format("宝箱数据表不存在:{}", box->boxID));
    if (box->status == PvpRewardBoxStatus::Locking) return Refuse(callback, "需要先解锁该宝箱");
    if (box->status == PvpRewardBoxStatus::Unlocking) {
        // Opening during the countdown costs diamonds according to the time left. DiamondIsEnough
        // expects a signed change, hence the minus, and a price of 0 skips the update with its
        // message.
        const int64_t price = GameFunction::GetOpenPvpRewardBoxByDiamond(box->downTime);
        if (!DiamondIsEnough(-price, true)) return Refuse(callback);
        if (price > 0) UpdateDiamond(-price);
    }

    const RewardInfo paid = PayChest(kind->RewardCount);
    User().OpenPvpRewardBox(slotID);
    User().MarkGranted();
    Done(callback, paid);
}

void ApiHelper::ReceivePvpLevelReward(int levelID, const ResultCallback<const RewardInfo&>& callback) {
    // A missing record means that EndPvpFight has not yet noted this rank.
    const PvpRewardLevelInfo* record = FindValue(User().mPvpInfo->pvpLevelRewardInfos, levelID);
    if (!record) return Refuse(callback, "达到对应段位即可领取");
    if (record->isReceived) return Refuse(callback, "奖励不能重复领取");
    const auto* rank = StaticDataInterface::PvpLevelDraw.GetPvpReward(levelID);
    if (!rank) return Refuse(callback, "段位奖励不存在");

    RewardInfo paid;
    for (const PropsAmount& entry : ParsePropsAmounts(rank->RewardType, rank->RewardCount)) PayEntry(entry, paid);
    User().ReceivePvpLevelReward(levelID);
    User().MarkGranted();
    DataAnalyticsManager::Instance().GetPVPReward(levelID);
    Done(callback, paid);
}

}  // namespace gf
