#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "combat/engine/rooster/CustomAIComponent.h"
#include "model/records/CockInfo.h"

namespace gf {

// Who fights, and by which rules. The arrays hold the left side first.
struct DuelSetup {
    std::array<CockInfo, 2> roosters;
    // The PvP rules take no notice of it.
    std::array<Brav::Combat::AIDifficultyLevel, 2> difficulty{};
    bool isPvp = false;
    float speed = 1;
    uint64_t seed = 0;
};

struct DuelOutcome {
    // For the left side; empty if the fight did not end.
    std::optional<bool> isWin;
    // Of play, as the player sits through them.
    double seconds = 0;
    // Of every position and Hp in every frame.
    uint64_t trace = 0;
    std::set<std::string> violations;
    // The skill templates that were cast.
    std::set<std::type_index> templates;
    // What the fight weighs: the thread's processor time of each frame's step, in milliseconds, and the most nodes that
    // were alive at once in any frame.
    std::vector<double> stepMs;
    int mostNodes = 0;
};

// Has the computer play both sides of one fight in a fresh arena, and watches that it ends and keeps to the rules.
// Needs the game wired and the tables loaded; resets the engine and takes over the log.
DuelOutcome PlayDuel(const DuelSetup& setup);

}  // namespace gf
