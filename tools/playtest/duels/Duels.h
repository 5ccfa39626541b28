#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "model/records/CockInfo.h"

namespace gf {

struct DuelsReport {
    int fights = 0;
    int unfinished = 0;
    // Each rule that was broken, with the seeds of the fights that broke it.
    std::map<std::string, std::vector<uint64_t>> violations;
    // The skill templates that were cast.
    int templates = 0;
    // Of the fights that ended, the ones that the left side won, and their mean length in seconds of play.
    int leftWins = 0;
    double meanSeconds = 0;
    // Seconds of play for each second that the run took.
    double speedup = 0;
    // How much the peak memory rose after the first quarter of the fights, by when most assets have been loaded.
    double memoryGrowthMb = 0;
};

// A rooster of that species and level, with random growth and up to four random talents.
CockInfo DrawRooster(Random& random, int level, int species);

// Has the computer play both sides of `count` fights between random roosters, by campaign and by PvP rules, and watches
// that each one ends and keeps to the rules. Fight n has the seed `seed` + n, so it can be replayed on its own.
// Needs the game wired and the tables loaded; resets the engine and takes over the log.
DuelsReport RunDuels(int count, uint64_t seed);

}  // namespace gf
