/*
 * Ties the rows of Dispatch.csv to their fields, keyed by ID; the random rewards and their counts
 * stay unparsed text here.
 */
#include "tables/care/StaticDispatch.h"

#include "engine/data/Fields.h"

namespace gf {

StaticDispatch::StaticDispatch() : KeyedTable("Dispatch.csv", "ID", &Row::ID) {}
void Static_Dispatch_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Name, Parameter, RewardGold, RewardFeed, RewardDrawing, RandomReward, RandomRewardNum,
              FightPowerDemand, AdCount, Descriotion, Remark, Version);
}

}  // namespace gf
