#pragma once

#include <cstdint>

#include "model/ResultCode.h"

namespace gf {

// The rule book's campaign operations, in the order of a fight.
namespace ApiHelper {

// Campaign, in the order of a fight.

void EntryBattle(int groupID, int levelID, const ResultCallback<>& callback = {});
void StartBattle(int64_t cockUid, int groupID, int levelID, const ResultCallback<>& callback = {});
// `cockUID` is the rooster that rests on the level after a win, or 0.
void EndBattle(int64_t cockUID, int groupID, int levelID, bool isWin, const ResultCallback<>& callback = {});
// A first win left unpaid, as when the game ended on the result panel, as one share. Nothing when none is owed.
void PayUnpaidLevelReward();
// Pays the first win that EndBattle noted, once; any other claim is refused without a word.
void ReciveGameLevelReward(int groupID, int levelID, bool isAdsReward, const ResultCallback<>& callback = {});
// The first win's reward turned down on its result panel: it is owed no more.
void DeclineGameLevelReward(int groupID, int levelID);

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
void SetBattleTimeScale(int timeScale, const ResultCallback<>& callback = {});

}  // namespace ApiHelper

}  // namespace gf
