/*
 * Offers the duels as a command with three modes: random fights checked against the rules, win
 * shares by species, and the cost of each skill. PlayDuels prepares the engine and the tables,
 * picks the mode from the arguments and hands on to one function, which has the fights run, prints
 * its findings and fills the report. The result is false where rules were broken or the balance
 * has faults.
 */
#include <fmt/core.h>

#include "engine/core/Time.h"
#include "playtest/Driver.h"
#include "playtest/duels/Balance.h"
#include "playtest/duels/Duels.h"
#include "playtest/duels/Weight.h"
#include "tables/AllTables.h"
#include "tables/StaticDataInterface.h"

namespace gf {
namespace {

bool PlayRandomDuels(const ToolArguments& arguments, ToolReport& report) {
    const DuelsReport duels = RunDuels(static_cast<int>(arguments.Number("count")), arguments.seed);

    report["fights"] = duels.fights;
    report["unfinished"] = duels.unfinished;
    // Set first so that the entry is there with 0 when no rule was broken.
    report["violations"] = 0;
    for (const auto& [rule, seeds] : duels.violations) {
        // RunDuels gives its first fight the bare seed, so a run with that seed and a count of 1
        // plays this very fight again.
        fmt::print("{} ({} fights, such as --seed {} --count 1)\n", rule, seeds.size(), seeds.front());
        // Counts fights per rule: one fight that broke two rules adds 2.
        report["violations"] += static_cast<double>(seeds.size());
    }
    report["templates"] = duels.templates;
    report["left_wins"] = duels.leftWins;
    report["mean_seconds"] = duels.meanSeconds;
    report["speedup"] = duels.speedup;
    report["memory_growth_mb"] = duels.memoryGrowthMb;
    return duels.violations.empty();
}

bool PlayBalanceDuels(const ToolArguments& arguments, ToolReport& report) {
    const BalanceReport balance = MeasureBalance(static_cast<int>(arguments.Number("balance")), arguments.seed);

    fmt::print("species  won %  campaign    PvP  skill\n");
    for (const SpeciesRecord& species : balance.species) {
        fmt::print("{:7} {:6.1f} {:9.1f} {:6.1f}  {}\n", species.id, species.Total().Percent(),
                   species.campaign.Percent(), species.pvp.Percent(),
                   StaticDataInterface::Cocks.GetCock(species.id)->Skill);
    }
    for (const std::string& fault : balance.faults) fmt::print("FAILED: {}\n", fault);

    report["fights"] = static_cast<double>(balance.seconds.size());
    // Relies on MeasureBalance to return at least one species, ordered by rising win share.
    report["lowest_win_percent"] = balance.species.front().Total().Percent();
    report["highest_win_percent"] = balance.species.back().Total().Percent();
    report["left_win_percent"] = balance.leftSide.Percent();
    for (const int percent : {5, 25, 50, 75, 95}) {
        report[fmt::format("seconds_p{}", percent)] = balance.SecondsAt(percent);
    }
    return balance.faults.empty();
}

bool WeighDuels(const ToolArguments& arguments, ToolReport& report) {
    const std::vector<SkillWeight> weights = WeighSkills(static_cast<int>(arguments.Number("weigh")), arguments.seed);

    fmt::print("step p99 ms  mean ms  nodes  species  skill\n");
    for (const SkillWeight& weight : weights) {
        fmt::print("{:11.3f} {:8.3f} {:6.0f} {:8}  {}\n", weight.stepP99Ms, weight.stepMeanMs, weight.mostNodes,
                   weight.species, weight.skill);
    }
    report["skills"] = static_cast<double>(weights.size());
    // WeighSkills puts the highest 99th percentile first; 0 stands for an empty list.
    report["heaviest_species"] = weights.empty() ? 0 : weights.front().species;
    // A measurement has no rule to break, so it always succeeds.
    return true;
}

bool PlayDuels(const ToolArguments& arguments, ToolReport& report) {
    Driver driver(arguments);
    driver.StartEmpty();
    // The duels step the engine themselves, so the driver's clock would stand still and use up its identifiers.
    Time::SetWallClock({});
    // The tables must be loaded before a mode runs, as all three read them.
    StaticDataInterface::Init();
    // Weighing comes before balance when both are above 0, and `count` is read in neither.
    if (arguments.Number("weigh") > 0) return WeighDuels(arguments, report);
    return arguments.Number("balance") > 0 ? PlayBalanceDuels(arguments, report) : PlayRandomDuels(arguments, report);
}

const ToolCommand kDuels("duels", "Let the computer fight itself across species, skills and talents",
                         {{"count", "1000", "How many fights"},
                          {"balance", "0", "Measure balance instead, with this many fights for each species"},
                          {"weigh", "0", "Weigh each skill's fights instead, with this many fights for each"}},
                         PlayDuels);

}  // namespace
}  // namespace gf
