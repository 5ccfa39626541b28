#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gf {

// What fights with one skill on both sides cost to step.
struct SkillWeight {
    std::string skill;
    int species = 0;
    // Over all frames of all its fights, in milliseconds of the thread's processor time.
    double stepP99Ms = 0;
    double stepMeanMs = 0;
    // The most nodes alive at once, averaged over its fights.
    double mostNodes = 0;
};

// For every skill, `fightsEach` campaign fights between two roosters of the first species that has it, with random
// talents. The heaviest by the 99th percentile comes first.
std::vector<SkillWeight> WeighSkills(int fightsEach, uint64_t seed);

}  // namespace gf
