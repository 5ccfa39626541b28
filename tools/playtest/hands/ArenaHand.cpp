#include "playtest/hands/ArenaHand.h"

#include "engine/core/Time.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ApiHelper.h"
#include "model/RunningManager.h"
#include "playtest/hands/FightHand.h"
#include "playtest/script/Script.h"

namespace gf {
namespace {

constexpr float kLongestMatch = 900;

// `match`: plays an arena match to its result.
const ScriptCommand kMatch("match", [](Driver& driver, std::string_view) { ArenaHand::PlayMatch(driver); });

// `weak-opponent`: swaps the opposing line-up for beginners. A generated opponent grows with the player.
const ScriptCommand kWeakOpponent("weak-opponent", [](Driver&, std::string_view) {
    for (CockInfo& cock : RunningManager::Instance->PvpEnemyCocks) cock = *ApiHelper::BornCock(cock.ID, 0, 1, 1);
});

}  // namespace

void ArenaHand::PlayMatch(Driver& driver) {
    const double deadline = Time::RealElapsed() + kLongestMatch;
    while (!DialogManager::Instance->IsDialogExist(Constant::PvpWinDialog)) {
        if (Time::RealElapsed() > deadline) throw PlaytestFailure("the match does not end");
        FightHand::Act(driver);
    }
}

}  // namespace gf
