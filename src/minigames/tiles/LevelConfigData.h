#pragma once

#include <vector>

namespace gf {

// Where a card lies. A card is 8 grid units wide; layer 1 is at the bottom.
struct TilePlace {
    // The `ver` of the two stacks below the board.
    static constexpr int kSideStack = 56;

    int layer = 0, line = 0, ver = 0;
};

namespace LevelConfigData {

// The 252 places of the board, layer by layer from the bottom.
const std::vector<TilePlace>& LevelData1();

}  // namespace LevelConfigData

}  // namespace gf
