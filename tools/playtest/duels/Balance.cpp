/*
 * Lets the species fight each other in simulated duels and measures how often each one wins and
 * how long the fights last. MeasureBalance lists the species, has PlayRound add the results of one
 * pairing after another to the report, sorts it, and leaves it to CheckLimits to turn missed
 * limits into faults. One seed counter runs through all rounds, so every duel gets its own seed.
 */
#include "playtest/duels/Balance.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/FightPower.h"
#include "model/records/CockInfo.h"
#include "playtest/duels/Duel.h"
#include "tables/AllTables.h"

namespace gf {
namespace {

constexpr double kLeastWinPercent = 30;
constexpr double kMostWinPercent = 70;
constexpr double kShortestMedian = 15;
constexpr double kLongestMedian = 45;

// High enough for the rounding of stats not to favour anybody.
constexpr float kFightPower = 10000;

CockInfo RaiseToFightPower(int species) {
    constexpr float kTrialGrowth = 10000;
    CockInfo rooster;
    rooster.ID = species;
    rooster.level = 1;
    rooster.AddSpeciesTalent();
    rooster.SetAllGrowth(kTrialGrowth);
    // Scales the trial growth by the ratio of wanted to measured power: a rooster that shows 20000
    // at the trial growth is set to half of it, 5000.
    rooster.SetAllGrowth(kTrialGrowth * kFightPower / static_cast<float>(FightPowerOf(rooster)));
    rooster.ClearRealData();
    return rooster;
}

void Count(WinRecord& record, bool isWin) {
    ++record.fights;
    record.wins += isWin ? 1 : 0;
}

// Every species fights once on the left, against the one `offset` rows further on, and so once on the right.
void PlayRound(BalanceReport& report, size_t offset, bool isPvp, uint64_t& seed) {
    for (size_t row = 0; row < report.species.size(); ++row) {
        SpeciesRecord& left = report.species[row];
        // The row wraps at the end of the table: of 5 species with offset 2, row 4 meets row 1. An
        // offset from 1 to one less than the size never pairs a species with itself.
        SpeciesRecord& right = report.species[(row + offset) % report.species.size()];
        const DuelOutcome outcome = PlayDuel(
            {.roosters{RaiseToFightPower(left.id), RaiseToFightPower(right.id)}, .isPvp = isPvp, .seed = seed++});
        for (const std::string& violation : outcome.violations) {
            report.faults.push_back(fmt::format("{} against {}: {}", left.id, right.id, violation));
        }
        report.seconds.push_back(outcome.seconds);
        // An undecided fight has no winner to count, but its length has already been added and
        // weighs in the median.
        if (!outcome.isWin) continue;
        Count(report.leftSide, *outcome.isWin);
        Count(isPvp ? left.pvp : left.campaign, *outcome.isWin);
        Count(isPvp ? right.pvp : right.campaign, !*outcome.isWin);
    }
}

void CheckLimits(BalanceReport& report) {
    for (const SpeciesRecord& species : report.species) {
        const double percent = species.Total().Percent();
        if (percent < kLeastWinPercent || percent > kMostWinPercent) {
            report.faults.push_back(fmt::format("{} wins {:.1f} %, outside {} to {}", species.id, percent,
                                                kLeastWinPercent, kMostWinPercent));
        }
    }
    const double median = report.SecondsAt(50);
    if (median < kShortestMedian || median > kLongestMedian) {
        report.faults.push_back(
            fmt::format("the median fight lasts {:.1f} s, outside {} to {}", median, kShortestMedian, kLongestMedian));
    }
}

}  // namespace

double BalanceReport::SecondsAt(int percent) const {
    // Relies on sorted seconds. The index is rounded down, so of 10 fights the median is the one
    // at index 4, the fifth shortest.
    return seconds.empty() ? 0 : seconds[(seconds.size() - 1) * static_cast<size_t>(percent) / 100];
}

BalanceReport MeasureBalance(int fightsEach, uint64_t seed) {
    BalanceReport report;
    for (const auto& row : StaticDataInterface::Cocks.GetAllCocks()) report.species.emplace_back().id = row.ID;

    const size_t opponents = report.species.size() - 1;
    // A round gives every species two fights, so an odd number is rounded up: 5 fights each become
    // 3 rounds and 6 fights.
    const auto rounds = static_cast<size_t>(fightsEach + 1) / 2;
    // With 21 species and 4 rounds the offsets are 1, 6, 11 and 16. Odd rounds use the PvP rules.
    for (size_t round = 0; round < rounds; ++round) {
        // The offsets are spread over the whole table, however few the rounds.
        PlayRound(report, 1 + round * opponents / rounds, round % 2 == 1, seed);
    }

    std::ranges::sort(report.seconds);
    // Must wait until all rounds are played, because PlayRound pairs species by their row. Species
    // with equal percentages stay in table order.
    std::ranges::stable_sort(report.species, {}, [](const SpeciesRecord& each) { return each.Total().Percent(); });
    CheckLimits(report);
    return report;
}

}  // namespace gf
