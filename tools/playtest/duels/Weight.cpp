/*
 * Measures what each skill costs by letting two roosters of a species that has it fight each other
 * and gathering the time of every step. WeighSkills pools the steps of all fights of a skill, so
 * longer fights weigh more in its times, and sorts the results by the slow end.
 */
#include "playtest/duels/Weight.h"

#include <algorithm>
#include <numeric>

#include "model/records/CockInfo.h"
#include "playtest/duels/Duel.h"
#include "playtest/duels/Duels.h"
#include "tables/AllTables.h"

namespace gf {
namespace {

// As late in the campaign as its levels go.
constexpr int kLevel = 50;

double At(std::vector<double>& samples, double share) {
    std::ranges::sort(samples);
    return samples.empty() ? 0 : samples[static_cast<size_t>(share * static_cast<double>(samples.size() - 1))];
}

}  // namespace

std::vector<SkillWeight> WeighSkills(int fightsEach, uint64_t seed) {
    std::vector<SkillWeight> weights;
    for (const auto& skill : StaticDataInterface::Skill.GetAllData()) {
        const auto& species = StaticDataInterface::Cocks.GetAllCocks();
        const auto first = std::ranges::find(species, skill.ID, [](const auto& row) { return row.Skill; });
        if (first == species.end()) continue;

        SkillWeight& weight = weights.emplace_back(SkillWeight{.skill = skill.ID, .species = first->ID});
        std::vector<double> steps;
        for (int fight = 0; fight < fightsEach; ++fight) {
            // Fight n has the same seed for each skill, so all skills meet the same growth and
            // talent draws and differ by species and skill.
            Random random(seed + static_cast<uint64_t>(fight));
            DuelSetup setup{.seed = seed + static_cast<uint64_t>(fight)};
            for (CockInfo& rooster : setup.roosters) rooster = DrawRooster(random, kLevel, first->ID);
            const DuelOutcome outcome = PlayDuel(setup);
            steps.insert(steps.end(), outcome.stepMs.begin(), outcome.stepMs.end());
            weight.mostNodes += static_cast<double>(outcome.mostNodes) / fightsEach;
        }
        weight.stepMeanMs =
            steps.empty() ? 0 : std::reduce(steps.begin(), steps.end()) / static_cast<double>(steps.size());
        weight.stepP99Ms = At(steps, 0.99);
    }
    std::ranges::sort(weights, std::ranges::greater{}, &SkillWeight::stepP99Ms);
    return weights;
}

}  // namespace gf
