/*
 * Takes a campaign fight from entry to reward. A group and level become one stage key, and
 * comparing it with the player's own key separates locked levels (greater), the level to be won
 * next (equal) and replays (smaller). EndBattle notes a first win in `mUnpaidStageKey`, and
 * claiming, declining or the catch-up payment clears it, so a noted win is paid at most once.
 */
#include <algorithm>

#include "model/ResultCode.h"
#include "model/rules/CampaignRules.h"
#include "model/rules/CockRules.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/RuleSupport.h"
#include "model/run/RunningManager.h"
#include "tables/StaticConfig.h"
#include "tables/campaign/StaticGamelevel.h"

namespace gf {

using namespace rules;

namespace {

// Multiplies gold and ordinary props, but neither experience nor building materials.
constexpr int kAdsRewardMultiple = 3;
constexpr const char* kLevelLockedTip = "请先通关前面关卡";

const Static_Gamelevel_t* FindLevel(int groupID, int levelID) {
    return StaticDataInterface::GameLevel.GetGameLevel(groupID, levelID);
}

std::string UnknownLevelTip(int groupID, int levelID) {
    return fmt::format("不存在的关卡数据:groupID:{},levelID:{}", groupID, levelID);
}

}  // namespace

void ApiHelper::EntryBattle(int groupID, int levelID, const ResultCallback<>& callback) {
    const int stageKey = StageKey(groupID, levelID);
    if (stageKey > User().GetStageKey()) return Refuse(callback, kLevelLockedTip);
    if (!FindLevel(groupID, levelID)) return Refuse(callback, UnknownLevelTip(groupID, levelID));
    // A rooster with a `gameLevelID` above 0 rests on a level and cannot fight. none_of is also
    // true for an empty roster, so a player without roosters is refused by the same test.
    const auto isFree = [](const auto& entry) { return entry.second->gameLevelID <= 0; };
    if (std::none_of(User().mCocks.begin(), User().mCocks.end(), isFree)) return Refuse(callback, "请先抓捕斗鸡");

    RunningManager& run = *RunningManager::Instance;
    // Written after the last check, so a refused entry leaves the run's previous level in place.
    run.GameGroupID = groupID;
    run.GameLevelID = levelID;
    run.IsFightSweep = stageKey < User().GetStageKey();
    Done(callback);
}

void ApiHelper::SetBattleTimeScale(int timeScale, const ResultCallback<>& callback) {
    User().SetBattleTimeScale(timeScale);
    Done(callback);
}

void ApiHelper::StartBattle(int64_t cockUid, int groupID, int levelID, const ResultCallback<>& callback) {
    if (!FindLevel(groupID, levelID)) return Refuse(callback, UnknownLevelTip(groupID, levelID));
    if (IsCockOnGameLevel(cockUid)) return Refuse(callback, "休息中的斗鸡不能上阵");
    User().StartBattle(groupID, levelID);
    // The level screen has tested the stamina; a fight that got this far starts even without it.
    UpdatePhysicalPower(-1);
    Done(callback);
}

void ApiHelper::EndBattle(int64_t cockUID, int groupID, int levelID, bool isWin, const ResultCallback<>& callback) {
    if (!FindLevel(groupID, levelID)) return Refuse(callback, "已通关全部关卡");
    // A loss changes nothing here and still reports success to the callback.
    if (isWin) {
        const int stageKey = StageKey(groupID, levelID);
        if (stageKey > User().GetStageKey()) return Refuse(callback, kLevelLockedTip);
        // Only a first win pays; until it is paid it is owed.
        const bool isFirstWin = stageKey == User().GetStageKey();
        // There is room for one owed level only, so an older debt is paid before this win
        // overwrites it. `isFirstWin` is settled before PassGameLevel records the win, because the
        // comparison needs the progress as it stood during the fight.
        if (isFirstWin) PayUnpaidLevelReward();
        User().PassGameLevel(cockUID, groupID, levelID);
        if (isFirstWin) User().mUnpaidStageKey = stageKey;
        User().MarkGranted();
    }
    Done(callback);
}

void ApiHelper::ReciveGameLevelReward(int groupID, int levelID, bool isAdsReward, const ResultCallback<>& callback) {
    const auto* level = FindLevel(groupID, levelID);
    if (!level) return Refuse(callback, UnknownLevelTip(groupID, levelID));
    // Paid against the first win that EndBattle noted, once, whichever screen or ad asks.
    if (User().mUnpaidStageKey != StageKey(groupID, levelID)) return Refuse(callback);

    // Cleared before anything is paid, so a repeated claim for this level fails the test above.
    User().mUnpaidStageKey = 0;
    const int multiple = isAdsReward ? kAdsRewardMultiple : 1;
    AddUserExp(StaticDataInterface::Configs.GetIntDataById("PhysicalConvertExp") * level->CostPhysical);
    UpdateGold(int64_t{level->RewardGold} * multiple);
    for (const auto& [id, count] : ParsePropsAmounts(level->RewardProps, level->RewardPropsCount)) {
        // Each prop rolls for itself. With a probability of 0.25, a roll of 0.4 skips it and 0.1
        // pays it; a probability of 1 never skips.
        if (RandomHelper::RandomRange(0.0f, 1.0f) > level->DropProbability) continue;
        // With an ad, a count of 2 pays 6 of an ordinary prop but still 2 of a building material.
        UpdateProps(id, IsBuildingMaterial(id) ? count : count * multiple);
    }
    User().MarkGranted();
    Done(callback);
}

void ApiHelper::DeclineGameLevelReward(int groupID, int levelID) {
    // A call for a level other than the owed one is ignored and cannot cancel the debt.
    if (User().mUnpaidStageKey != StageKey(groupID, levelID)) return;
    User().mUnpaidStageKey = 0;
    User().MarkGranted();
}

void ApiHelper::PayUnpaidLevelReward() {
    const int stageKey = User().mUnpaidStageKey;
    if (stageKey == 0) return;
    // Splits the key back into group (quotient) and level (remainder), the reverse of StageKey.
    // The `false` pays a single share, as no ad was watched.
    ReciveGameLevelReward(stageKey / kStageKeysPerChapter, stageKey % kStageKeysPerChapter, false);
    // A level that the tables no longer hold is owed nothing.
    User().mUnpaidStageKey = 0;
}

}  // namespace gf
