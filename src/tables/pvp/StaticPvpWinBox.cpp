/*
 * Binds PvpWinBox.csv to its row type with ID as the key, and draws chests by weight or evenly;
 * rows and weights are paired by their order.
 */
#include "tables/pvp/StaticPvpWinBox.h"

#include "engine/data/Fields.h"

namespace gf {

StaticPvpWinBox::StaticPvpWinBox() : KeyedTable("PvpWinBox.csv", "ID", &Row::ID) {}
void Static_PvpWinBox_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, CoolTime, RewardCount, Weight, Des);
}

const Static_PvpWinBox_t* StaticPvpWinBox::GetRandomPvpBox() const {
    return RandomHelper::RandomItemByWeights(All(), Column(&Row::Weight));
}

int StaticPvpWinBox::GetRandomPvpBoxID() const {
    return RandomHelper::RandomItem(Column(&Row::ID));
}

}  // namespace gf
