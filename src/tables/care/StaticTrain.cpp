/*
 * Ties the rows of Train.csv to their fields, with the training ground's level as the key.
 */
#include "tables/care/StaticTrain.h"

#include "engine/data/Fields.h"

namespace gf {

StaticTrain::StaticTrain() : KeyedTable("Train.csv", "Level", &Row::Level) {}
void Static_Train_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Level, Star, AddExp, CockMaxLevel, CostGold, CostPropsIDs, CostPropsCount, Remark, Version);
}

}  // namespace gf
