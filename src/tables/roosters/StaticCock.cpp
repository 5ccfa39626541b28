/*
 * Loads the species table and filters it into the pools for catching, auctions, breeding and arena
 * chests. Small predicates test a row's quality, heterogeneity and way of being gained; the pool
 * methods hand them to Column to collect ids, and the draw methods pick one id from the matches.
 * Pools are built anew on each call and the rows are never changed here.
 */
#include "tables/roosters/StaticCock.h"

#include "engine/data/Fields.h"
#include "tables/frame/PercentRoll.h"

namespace gf {

StaticCock::StaticCock() : KeyedTable("Cock.csv", "ID", &Row::ID) {}
void Static_Cock_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Name, Heterogeneous, Quality, GainType, WeatherLimit, SpecialCock, Attack, Defense, Hp,
              Momentum, CritProbability, CritDamage, Speed, CoolTime, Attack1, Attack2, AISkillEnhance, Skill,
              SkillSpeed, TalentID, TalentRequireLevel, Price, StatueImage, Model, PlumeColor, Conceal, Glamour,
              AtlasBuff, Remark, Version);
}

namespace {

using enum Heterogeneity;

constexpr int kWorstQuality = Code(CockQuality::Ordinary);
constexpr int kBreedingLimitedMaxRoll = 15;
constexpr int kBreedingGodMaxRoll = 20;

// Found everywhere, or only at `place`.
bool IsAvailableAt(const Static_Cock_t& cock, GainCockAccess place) {
    return cock.GainType == Code(GainCockAccess::All) || cock.GainType == Code(place);
}

bool Is(const Static_Cock_t& cock, int quality, Heterogeneity kind) {
    return cock.Quality == quality && cock.Heterogeneous == Code(kind);
}

auto AvailableAt(GainCockAccess place, int quality, Heterogeneity kind) {
    // Captures by value because the returned test outlives this function's parameters. Species
    // found everywhere pass too, unlike in OnlyAt.
    return [=](const Static_Cock_t& cock) { return Is(cock, quality, kind) && IsAvailableAt(cock, place); };
}

auto OnlyAt(GainCockAccess place, int quality, Heterogeneity kind) {
    return [=](const Static_Cock_t& cock) { return Is(cock, quality, kind) && cock.GainType == Code(place); };
}

auto Catchable(int quality, Heterogeneity kind, WeatherType weather) {
    return [=](const Static_Cock_t& cock) {
        // Once a weather is given, the species' own must equal it exactly.
        return Is(cock, quality, kind) && IsAvailableAt(cock, GainCockAccess::CatchLimit) &&
               (weather == WeatherType::None || cock.WeatherLimit == Code(weather));
    };
}

}  // namespace

StaticCock::Rows StaticCock::GetAllSampleCocks() const {
    return Where([](const Row& cock) { return cock.Conceal <= 0; });
}

StaticCock::Rows StaticCock::GetAllSampleCocksByQuality(int quality) const {
    return Where([&](const Row& cock) { return cock.Conceal <= 0 && cock.Quality == quality; });
}

StaticCock::Rows StaticCock::GetCocksByGainAcces(int acces) const {
    return Where(&Row::GainType, acces);
}

bool StaticCock::IsExclusiveTalent(int cockID, std::string_view talentID) const {
    const Row* cock = Find(cockID);
    return cock && cock->TalentID == talentID;
}

std::vector<int> StaticCock::GetGodCocksByQuality(int quality, WeatherType weatherType) const {
    return Column(&Row::ID, Catchable(quality, God, weatherType));
}

std::vector<int> StaticCock::GetHeterogeneousCocksByQuality(int quality, WeatherType weatherType) const {
    return Column(&Row::ID, Catchable(quality, Heterogeneous, weatherType));
}

// A higher quality number is a worse quality, so the loop counts up until something fits. The
// requested quality is tried before the limit is checked: a call for Ordinary itself still
// searches Ordinary once, while one that starts better stops just short of it and may return an
// empty pool.
std::vector<int> StaticCock::GetNormalCocksByQuality(int quality, WeatherType weatherType) const {
    std::vector<int> pool;
    do {
        pool = Column(&Row::ID, Catchable(quality, Normal, weatherType));
    } while (pool.empty() && ++quality < kWorstQuality);
    return pool;
}

std::vector<int> StaticCock::GettAuctionGoldCocksByQuality(int quality) const {
    return Column(&Row::ID, AvailableAt(GainCockAccess::Auction, quality, God));
}

std::vector<int> StaticCock::GetAuctionHeterogeneousCocksByQuality(int quality) const {
    return Column(&Row::ID, AvailableAt(GainCockAccess::Auction, quality, Heterogeneous));
}

std::vector<int> StaticCock::GetAuctionNormalCocksByQuality(int quality) const {
    return Column(&Row::ID, [&](const Row& cock) {
        return cock.Quality == quality && cock.Heterogeneous != Code(Heterogeneous) &&
               IsAvailableAt(cock, GainCockAccess::Auction);
    });
}

std::vector<int> StaticCock::GetAllGodTypeCocks() const {
    // Quality and GainType play no part here; only species that cannot breed are held back.
    return Column(&Row::ID, [](const Row& cock) { return cock.Heterogeneous == Code(God) && cock.SpecialCock == 0; });
}

int StaticCock::GetMatingCockByQuality(int quality) const {
    // Two separate rolls guard the species that only breeding gives: the first opens this branch,
    // the second the god species within it. If the second roll or the god lookup fails, the
    // heterogeneous one is tried, and if that is missing too, the general draw below decides.
    if (PercentRoll() <= kBreedingLimitedMaxRoll) {
        if (PercentRoll() <= kBreedingGodMaxRoll) {
            if (const Row* cock = First(OnlyAt(GainCockAccess::MatingLimit, quality, God))) return cock->ID;
        }
        if (const Row* cock = First(OnlyAt(GainCockAccess::MatingLimit, quality, Heterogeneous))) return cock->ID;
    }
    return RandomHelper::RandomItem(Column(&Row::ID, [&](const Row& cock) {
        return cock.Quality == quality && cock.GainType == Code(GainCockAccess::All);
    }));
}

int StaticCock::GetPvpCockByQuality(int quality, const std::vector<int>& weights) const {
    // The drawn index is used directly as a Heterogeneity code, so the weights must be listed in
    // the order of that enum.
    int bestKind = RandomHelper::RandomWeightsIndex(weights);
    do {
        // If the weights pick Heterogeneous, the search goes Heterogeneous, Normal, then God,
        // Heterogeneous, Normal at the next worse quality, and so on. Unlike the normal catching
        // pool, it includes Ordinary.
        for (int kind = bestKind; kind >= Code(Normal); --kind) {
            const auto pool = Column(&Row::ID, AvailableAt(GainCockAccess::PvpLimit, quality, Heterogeneity{kind}));
            if (!pool.empty()) return RandomHelper::RandomItem(pool);
        }
        bestKind = Code(God);  // Amends for the worse quality.
    } while (++quality <= kWorstQuality);
    return 0;
}

// Species found everywhere are not considered, so a quality and kind without an arena species
// gives 0, which the caller must handle.
int StaticCock::GetPvpCockLimit(int quality, const std::vector<int>& weights) const {
    const Heterogeneity kind{RandomHelper::RandomWeightsIndex(weights)};
    return RandomHelper::RandomItem(Column(&Row::ID, OnlyAt(GainCockAccess::PvpLimit, quality, kind)));
}

}  // namespace gf
