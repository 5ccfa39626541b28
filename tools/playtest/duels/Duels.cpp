/*
 * Runs a batch of seeded fights between computer-played roosters and sums up the outcomes.
 * RunDuels turns a seed into a setup through DrawSetup, lets PlayDuel play it, and folds wins,
 * lengths, violations and templates into one DuelsReport. Each setup is drawn from a generator of
 * its own, so it hangs on its seed alone and not on the fights before it.
 */
#include "playtest/duels/Duels.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Random.h"
#include "model/records/CockInfo.h"
#include "playtest/duels/Duel.h"
#include "tables/AllTables.h"

namespace gf {
namespace {

constexpr int kReplayEvery = 10;
constexpr int kMostTalents = 4;
constexpr float kAutoBattleSpeed = 1.5f;

template <class Row>
const Row& DrawRow(Random& random, const std::vector<Row>& rows) {
    // Range leaves out its upper bound, so 5 rows give the indices 0 to 4; the table needs at
    // least one row.
    return rows[static_cast<size_t>(random.Range(0, static_cast<int>(rows.size())))];
}

CockInfo DrawRooster(Random& random, int level) {
    return DrawRooster(random, level, DrawRow(random, StaticDataInterface::Cocks.GetAllCocks()).ID);
}

// One generator supplies every draw in turn, so moving, adding or dropping a draw changes the
// setups that known seeds give.
DuelSetup DrawSetup(uint64_t seed) {
    Random random(seed);
    DuelSetup setup;
    setup.seed = seed;
    setup.isPvp = random.Range(0, 2) == 0;
    // Levels 1 to 30, and both sides get the same one.
    const int level = random.Range(1, 31);
    for (CockInfo& rooster : setup.roosters) rooster = DrawRooster(random, level);
    if (random.Range(0, 2) == 0) setup.speed = kAutoBattleSpeed;
    for (auto& difficulty : setup.difficulty) {
        difficulty = static_cast<Brav::Combat::AIDifficultyLevel>(random.Range(0, 3));
    }
    return setup;
}

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes. It is a high-water mark, so memory that is freed again
    // does not lower it.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

CockInfo DrawRooster(Random& random, int level, int species) {
    CockInfo rooster;
    rooster.ID = species;
    rooster.level = level;
    rooster.SetAllGrowth(random.Range(100.0f, 200.0f));
    for (int left = random.Range(0, kMostTalents + 1); left > 0; --left) {
        const std::string& id = DrawRow(random, StaticDataInterface::Talent.GetAllData()).ID;
        // A talent drawn twice is dropped and not redrawn, so three draws can leave two talents.
        if (std::ranges::count(rooster.talents, id, &CockTalentInfo::talentID) > 0) continue;
        rooster.talents.push_back({id, random.Range(CockTalentInfo::kMinStar, CockTalentInfo::kMaxStar + 1)});
    }
    return rooster;
}

DuelsReport RunDuels(int count, uint64_t seed) {
    DuelsReport report;
    std::set<std::type_index> templates;
    double secondsPlayed = 0, secondsOfFinished = 0, warmMemory = 0;
    const auto start = std::chrono::steady_clock::now();

    for (; report.fights < count; ++report.fights) {
        if (report.fights == count / 4) warmMemory = PeakMemoryMb();
        const uint64_t fightSeed = seed + static_cast<uint64_t>(report.fights);
        const DuelSetup setup = DrawSetup(fightSeed);
        DuelOutcome outcome = PlayDuel(setup);
        secondsPlayed += outcome.seconds;
        // Starts with fight 0, so a run of a single fight also checks that its seed repeats.
        if (report.fights % kReplayEvery == 0) {
            const DuelOutcome replay = PlayDuel(setup);
            secondsPlayed += replay.seconds;
            if (replay.trace != outcome.trace) outcome.violations.emplace("the same seed gave another fight");
        }
        if (outcome.isWin) {
            report.leftWins += *outcome.isWin ? 1 : 0;
            secondsOfFinished += outcome.seconds;
        } else {
            ++report.unfinished;
        }
        for (const std::string& violation : outcome.violations) report.violations[violation].push_back(fightSeed);
        templates.merge(outcome.templates);
    }

    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    report.templates = static_cast<int>(templates.size());
    // With 1000 fights and 3 unfinished the sum is divided by 997; the floor of 1 gives 0 when
    // none finished.
    report.meanSeconds = secondsOfFinished / std::max(count - report.unfinished, 1);
    report.speedup = secondsPlayed / took.count();
    report.memoryGrowthMb = PeakMemoryMb() - warmMemory;
    return report;
}

}  // namespace gf
