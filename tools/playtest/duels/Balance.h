#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gf {

struct WinRecord {
    double Percent() const { return fights > 0 ? 100.0 * wins / fights : 0; }

    int wins = 0;
    int fights = 0;
};

struct SpeciesRecord {
    WinRecord Total() const { return {campaign.wins + pvp.wins, campaign.fights + pvp.fights}; }

    int id = 0;
    WinRecord campaign;
    WinRecord pvp;
};

struct BalanceReport {
    // The length that `percent` of the fights did not exceed.
    double SecondsAt(int percent) const;

    // The weakest first.
    std::vector<SpeciesRecord> species;
    WinRecord leftSide;
    // The length of every fight, the shortest first.
    std::vector<double> seconds;
    // Each limit that is missed, and each rule that a fight broke.
    std::vector<std::string> faults;
};

// Gives every species `fightsEach` fights against the others in turn: half on each side, and half by each set of rules.
// Every rooster has the talent it is born with, and the growth that brings it to one and the same fight power.
// A species must win 30 to 70 % of its fights, and the median fight must last 15 to 45 seconds.
BalanceReport MeasureBalance(int fightsEach, uint64_t seed);

}  // namespace gf
