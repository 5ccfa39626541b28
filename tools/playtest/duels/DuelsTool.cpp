#include <fmt/core.h>

#include "engine/core/Time.h"
#include "playtest/Driver.h"
#include "playtest/duels/Duels.h"
#include "tables/StaticDataInterface.h"

namespace gf {
namespace {

bool PlayDuels(const ToolArguments& arguments, ToolReport& report) {
    Driver driver(arguments);
    driver.StartEmpty();
    // The duels step the engine themselves, so the driver's clock would stand still and use up its identifiers.
    Time::SetWallClock({});
    StaticDataInterface::Init();
    const DuelsReport duels = RunDuels(static_cast<int>(arguments.Number("count")), arguments.seed);

    report["fights"] = duels.fights;
    report["unfinished"] = duels.unfinished;
    report["violations"] = 0;
    for (const auto& [rule, seeds] : duels.violations) {
        fmt::print("{} ({} fights, such as --seed {} --count 1)\n", rule, seeds.size(), seeds.front());
        report["violations"] += static_cast<double>(seeds.size());
    }
    report["templates"] = duels.templates;
    report["left_wins"] = duels.leftWins;
    report["mean_seconds"] = duels.meanSeconds;
    report["speedup"] = duels.speedup;
    report["memory_growth_mb"] = duels.memoryGrowthMb;
    return duels.violations.empty();
}

const ToolCommand kDuels("duels", "Let the computer fight itself across species, skills and talents",
                         {{"count", "1000", "How many fights"}}, PlayDuels);

}  // namespace
}  // namespace gf
