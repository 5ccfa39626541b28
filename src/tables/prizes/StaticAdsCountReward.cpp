/*
 * Loads AdsCountReward.csv keyed by Count; the rows must ascend by Count for the next reward to be
 * found.
 */
#include "tables/prizes/StaticAdsCountReward.h"

#include "engine/data/Fields.h"

namespace gf {

StaticAdsCountReward::StaticAdsCountReward() : KeyedTable("AdsCountReward.csv", "Count", &Row::Count) {}
void Static_AdsCountReward_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Count, RewardCockId);
}

}  // namespace gf
