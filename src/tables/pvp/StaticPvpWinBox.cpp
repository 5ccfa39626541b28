#include "tables/pvp/StaticPvpWinBox.h"

namespace gf {

const Static_PvpWinBox_t* StaticPvpWinBox::GetRandomPvpBox() const {
    return RandomHelper::RandomItemByWeights(All(), Column(&Row::Weight));
}

int StaticPvpWinBox::GetRandomPvpBoxID() const {
    return RandomHelper::RandomItem(Column(&Row::ID));
}

}  // namespace gf
