/*
 * Turns an egg or a catching level into a list of candidate species. A draw settles the quality
 * first, then rolls for the kind and, outside the ordinary field, for whether the weather counts.
 * The pool helpers then look the result up in the rooster table and fall back to commoner kinds
 * when a pool is empty. The final pick from the list is left to the caller.
 */
#include "tables/catching/StaticEgg.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "framework/util/Utils.h"
#include "tables/GameEnums.h"
#include "tables/StaticConfig.h"
#include "tables/catching/StaticCatch.h"
#include "tables/frame/PercentRoll.h"
#include "tables/roosters/StaticCock.h"

namespace gf {

StaticEgg::StaticEgg() : KeyedTable("Egg.csv", "ID", &Row::ID) {}
void Static_Egg_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Model, CockQuality, Weight, ForbiddenAreaWeight, Probabilitys, Remark, Version);
}

namespace {

constexpr int kOrdinaryField = 1;
// Better qualities have smaller codes, so this is the upper end of the scale and searches for the
// best take the minimum.
constexpr int kWorstQuality = Code(CockQuality::Ordinary);

// The highest rolls that still give each of the rare kinds.
struct Odds {
    int god;
    // Cumulative, so it includes the rolls of `god` and must not be below it.
    int heterogeneous;
};
// A roll of up to 1 gives God, 2 to 21 Heterogeneous and anything higher Normal.
constexpr Odds kUsualOdds{1, 21};
// Here up to 4 gives God and 5 to 44 Heterogeneous, which is 40 rolls instead of 20.
constexpr Odds kAdEggOdds{4, 44};

Heterogeneity RollKind(Odds odds) {
    const int roll = PercentRoll();
    if (roll <= odds.god) return Heterogeneity::God;
    return roll <= odds.heterogeneous ? Heterogeneity::Heterogeneous : Heterogeneity::Normal;
}

// The weather when it has a say in this draw, else None.
WeatherType RollWeather(WeatherType weather) {
    const int probability = StaticDataInterface::Configs.GetIntDataById("WeatherProbability");
    return probability >= PercentRoll() ? weather : WeatherType::None;
}

// The first pool with species in it, from `bestKind` down; within a kind, those of the weather come first.
std::vector<int> CatchPool(int quality, Heterogeneity bestKind, WeatherType weather) {
    // Indexed by the code of the Heterogeneity, so the entries must keep the order normal,
    // heterogeneous, god.
    static constexpr std::vector<int> (StaticCock::*kPoolOfKind[])(int, WeatherType)
        const = {&StaticCock::GetNormalCocksByQuality, &StaticCock::GetHeterogeneousCocksByQuality,
                 &StaticCock::GetGodCocksByQuality};
    for (int kind = Code(bestKind); kind >= 0; --kind) {
        // The second pass drops the weather, so a kind without species for that weather is still
        // preferred to a commoner kind.
        for (WeatherType condition : {weather, WeatherType::None}) {
            std::vector<int> pool = (StaticDataInterface::Cocks.*kPoolOfKind[kind])(quality, condition);
            if (!pool.empty()) return pool;
        }
    }
    return {};
}

// Steps down from the rolled kind to the normal one like `CatchPool`, but without regard to the
// weather. The result is empty when the normal pool is empty too.
std::vector<int> AuctionPool(int quality, Heterogeneity bestKind) {
    const StaticCock& cocks = StaticDataInterface::Cocks;
    std::vector<int> pool;
    if (bestKind == Heterogeneity::God) pool = cocks.GettAuctionGoldCocksByQuality(quality);
    if (pool.empty() && bestKind != Heterogeneity::Normal) pool = cocks.GetAuctionHeterogeneousCocksByQuality(quality);
    return pool.empty() ? cocks.GetAuctionNormalCocksByQuality(quality) : pool;
}

}  // namespace

std::vector<int> StaticEgg::GetHatchQualities(int id) const {
    const Row* egg = Find(id);
    return egg ? Utils::ParseList<int>(egg->CockQuality) : std::vector<int>{};
}

int StaticEgg::GetBestQuality(int catchLevel) const {
    // Starting from the worst lets any better quality replace it: eggs that list 3 and 2 give 2.
    int best = kWorstQuality;
    for (int id : StaticDataInterface::Catch.GetCatchEggs(catchLevel)) {
        for (int quality : GetHatchQualities(id)) best = std::min(best, quality);
    }
    return best;
}

std::vector<int> StaticEgg::GetCatchCocks(int eggId, int catchModle, WeatherType weatherType) const {
    const Row* egg = Find(eggId);
    if (!egg) return {};
    // Draws one quality; the two lists are matched by position, so each quality needs its weight
    // at the same place.
    const int quality = RandomHelper::RandomItemByWeights(Utils::ParseList<int>(egg->CockQuality),
                                                          Utils::ParseList<int>(egg->Probabilitys));
    // Returns before any roll for kind or weather, so neither affects the ordinary field.
    if (catchModle == kOrdinaryField) return StaticDataInterface::Cocks.GetNormalCocksByQuality(quality);
    return GetCatchCocksByQuality(quality, false, weatherType);
}

std::vector<int> StaticEgg::GetCatchCocksByQuality(int quality, bool isAdsEgg, WeatherType weatherType) const {
    const Heterogeneity kind = RollKind(isAdsEgg ? kAdEggOdds : kUsualOdds);
    return CatchPool(quality, kind, RollWeather(weatherType));
}

std::vector<int> StaticEgg::GetMaxQualityCocks(int catchLevel, OpenModuleType type, WeatherType weatherType) const {
    int quality = GetBestQuality(catchLevel);
    // Rolled once, so the same weather holds for every quality tried below, while the kind is
    // rolled anew each time. The auction pools ignore it.
    const WeatherType weather = RollWeather(weatherType);
    std::vector<int> pool;
    do {
        const Heterogeneity kind = RollKind(kUsualOdds);
        // An empty pool sends the search on to the next worse quality, which is one code higher.
        pool = type == OpenModuleType::Auction ? AuctionPool(quality, kind) : CatchPool(quality, kind, weather);
    } while (pool.empty() && ++quality < kWorstQuality);
    return pool;
}

}  // namespace gf
