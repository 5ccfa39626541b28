/*
 * Binds PvpWinDraw.csv to its row type, keyed by ID; the list columns stay plain text here, for
 * callers to split.
 */
#include "tables/pvp/StaticPvpWinDraw.h"

#include "engine/data/Fields.h"

namespace gf {

StaticPvpWinDraw::StaticPvpWinDraw() : KeyedTable("PvpWinDraw.csv", "ID", &Row::ID) {}
void Static_PvpWinDraw_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, RewardType, RewardTypeWeights, RewardCount, CockQuality, CockQualityWeights, SpecialWeights,
              LimitCockWeights, Des);
}

}  // namespace gf
