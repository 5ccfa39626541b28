#pragma once

#include <cstdint>
#include <vector>

#include "model/ResultCode.h"
#include "model/records/RewardInfo.h"

namespace gf {

// The rule book's arena.
namespace ApiHelper {

// Answers Done seconds later, once an opponent is ready, and never when the search is cancelled.
void StartPvpMatch(const std::vector<int64_t>& cockUids, const ResultCallback<>& callback = {});
void CanclePvpMatch(const ResultCallback<>& callback = {});
void StartPvpFight(const ResultCallback<>& callback = {});
// Settles the match that StartPvpFight opened, once; without an open match it is refused without a word.
void EndPvpFight(bool isWin, const ResultCallback<>& callback = {});
void AddPvpChallengeTicket(const ResultCallback<>& callback = {});
void UnlockPvpRewardBox(int slotID, const ResultCallback<>& callback = {});
// These two answer what was paid; the bundle is empty on a refusal.
void OpenPvpRewardBox(int slotID, const ResultCallback<const RewardInfo&>& callback = {});
void ReceivePvpLevelReward(int levelID, const ResultCallback<const RewardInfo&>& callback = {});

}  // namespace ApiHelper

}  // namespace gf
