/*
 * Keeps making moves through FightHand until the arena's result dialog exists, and gives up after
 * a time limit.
 */
#include "playtest/hands/ArenaHand.h"

#include "engine/core/Time.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "playtest/hands/FightHand.h"
#include "playtest/script/Script.h"

namespace gf {
namespace {

constexpr float kLongestMatch = 900;

// `match`: plays an arena match to its result.
const ScriptCommand kMatch("match", [](Driver& driver, std::string_view) { ArenaHand::PlayMatch(driver); });

}  // namespace

void ArenaHand::PlayMatch(Driver& driver) {
    const double deadline = Time::RealElapsed() + kLongestMatch;
    while (!DialogManager::Instance->IsDialogExist(Constant::PvpWinDialog)) {
        if (Time::RealElapsed() > deadline) throw PlaytestFailure("the match does not end");
        // Act steps the game even when no fight is running, which carries the loop through the
        // pauses between rounds.
        FightHand::Act(driver);
    }
}

}  // namespace gf
