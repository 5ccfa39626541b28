/*
 * Draws egg ids from the unlocked eggs or from a fixed set of event eggs, and turns an egg and a
 * slingshot quality into a chance; nothing is kept between calls.
 */
#include "minigames/catching/field/EggOdds.h"

#include <algorithm>
#include <cmath>

#include "framework/Constant.h"
#include "framework/util/RandomHelper.h"
#include "minigames/catching/CatchState.h"
#include "tables/catching/StaticCatch.h"
#include "tables/catching/StaticEgg.h"

namespace gf::EggOdds {

int DrawOrdinary(int catchLevel, int modle) {
    std::vector<int> ids, weights;
    for (const int id : StaticDataInterface::Catch.GetCatchEggs(catchLevel)) {
        const auto* egg = StaticDataInterface::Egg.GetEgg(id);
        // An id without a table entry is left out of both lists, which must stay the same length
        // and order.
        if (!egg) continue;
        ids.push_back(id);
        weights.push_back(modle == Catching::kWildMode ? egg->Weight : egg->ForbiddenAreaWeight);
    }
    return RandomHelper::RandomItemByWeights(ids, weights);
}

int DrawAdsTime(int catchLevel) {
    const std::vector<int> unlocked = StaticDataInterface::Catch.GetCatchEggs(catchLevel);
    if (unlocked.empty()) return 0;
    const int best = std::ranges::min(unlocked);
    // Once the best unlocked egg is already Cock_Quality_Max, both choices are that egg.
    const int better = std::max(best - 1, Constant::Cock_Quality_Max);
    return RandomHelper::RandomItemByWeights<int>({best, better}, {75, 25});
}

int DrawEvent() {
    const int roll = RandomHelper::RandomRange(0, 100);
    if (roll <= 25) return Constant::Gold_Egg_ID;
    if (roll <= 50) return Constant::Diamond_Egg_ID;
    return roll <= 75 ? Constant::Event_Smash_Egg_ID : Constant::Event_Mora_Egg_ID;
}

float CatchChance(int eggID, int slingQuality) {
    // When the id and the sling quality add up to Cock_Quality_Min + 1, the chance is 1; a sum one
    // lower gives 0.5, two lower 0.25, and one higher 2.
    return static_cast<float>(std::pow(0.5, Constant::Cock_Quality_Min + 1 - eggID - slingQuality));
}

}  // namespace gf::EggOdds
