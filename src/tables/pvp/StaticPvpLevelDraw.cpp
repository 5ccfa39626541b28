/*
 * Finds the rank for a score and what depends on it: the additional score and a rooster for a
 * match. RankOf picks the row, GetPvpLevel turns it into an ID, and GetPvpMathCockID looks up that
 * ID for its weights. The roosters come from the Cocks table, which must be loaded before one is
 * drawn.
 */
#include "tables/pvp/StaticPvpLevelDraw.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "framework/util/Utils.h"
#include "tables/roosters/StaticCock.h"

namespace gf {

StaticPvpLevelDraw::StaticPvpLevelDraw() : KeyedTable("PvpLevelDraw.csv", "ID", &Row::ID) {}
void Static_PvpLevelDraw_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Score, AdditionalScore, MinPower, SpecialWeights, TalentNumSection, TalentStarWeight,
              RewardType, RewardCount, Des);
}

namespace {

constexpr int kRankIdsPerTier = 10;

// The last rank that the score reaches, else the first.
const Static_PvpLevelDraw_t* RankOf(const StaticPvpLevelDraw& ranks, std::int64_t score) {
    if (ranks.mDatas.empty()) {
        Log::Warn("{} has no ranks", ranks.GetFileName());
        return nullptr;
    }
    const Static_PvpLevelDraw_t* reached = &ranks.mDatas.front();
    for (const Static_PvpLevelDraw_t& rank : ranks.mDatas) {
        // The scan goes on to the end, so rows must ascend by Score. With Scores 0, 100 and 200, a
        // score of 150 gives the second row and -5 the first.
        if (rank.Score <= score) reached = &rank;
    }
    return reached;
}

}  // namespace

int StaticPvpLevelDraw::GetPvpLevel(std::int64_t score) const {
    const Row* rank = RankOf(*this, score);
    if (!rank) return 0;
    // 0 is also the answer for a table without ranks, so a row with ID 0 gives way to the first
    // row's ID.
    return rank->ID != 0 ? rank->ID : mDatas.front().ID;
}

std::int64_t StaticPvpLevelDraw::getPvpAdditionalScore(std::int64_t score) const {
    const Row* rank = RankOf(*this, score);
    return rank ? rank->AdditionalScore : 0;
}

int StaticPvpLevelDraw::GetPvpMathCockID(std::int64_t score) const {
    const Row* rank = Find(GetPvpLevel(score));
    if (!rank) return 0;
    // The weights belong to the kinds by position. The kind is drawn before the rooster, so the
    // number of roosters of a kind does not affect its chance.
    const Heterogeneity kind = RandomHelper::RandomItemByWeights<Heterogeneity>(
        {Heterogeneity::Normal, Heterogeneity::Heterogeneous, Heterogeneity::God},
        Utils::ParseList<int>(rank->SpecialWeights));

    std::vector<int> pool;
    for (const Static_Cock_t& cock : StaticDataInterface::Cocks.GetAllCocks()) {
        if (cock.Heterogeneous == Code(kind) && cock.GainType != Code(GainCockAccess::None)) pool.push_back(cock.ID);
    }
    return RandomHelper::RandomItem(pool);
}

int StaticPvpLevelDraw::GetPvpLvelIndexCount(int pvpLevel) const {
    // Integer division drops the last digit, so IDs 30 to 39 count for a pvpLevel of 3.
    return static_cast<int>(Where([&](const Row& rank) { return rank.ID / kRankIdsPerTier == pvpLevel; }).size());
}

}  // namespace gf
