/*
 * Turns a compact table of rows into the flat list of places that the tile board is dealt onto.
 * Expand walks kLayers from the bottom up and adds the side stacks, and LevelData1 keeps the
 * result. The number of places must stay a multiple of three: the deal is made in threes, and a
 * 253rd place would find no type.
 */
#include "minigames/tiles/LevelConfigData.h"

namespace gf {
namespace {

// Cards of one layer that share a `ver`: {16, {24, 32}} in layer 2 gives the places {2, 24, 16}
// and {2, 32, 16}.
struct TileRow {
    int ver;
    std::vector<int> lines;
};

// Each side stack has a card on each of the lowest layers, one unit nearer the middle than the card below.
constexpr int kStackHeight = 13;
constexpr int kLeftStackFoot = 4, kRightStackFoot = 52;

// From the bottom layer up.
const std::vector<std::vector<TileRow>> kLayers = {
    {{20, {28}}},
    {{16, {24, 32}}, {24, {24, 32}}},
    {{20, {20, 28, 36}}},
    {{16, {16, 40}}, {24, {16, 40}}},
    {{12, {20, 36}}, {20, {12, 44}}, {28, {20, 36}}},
    {{16, {24, 32}}, {24, {24, 32}}},
    {{12, {28}}, {20, {20, 36}}, {28, {28}}},
    {{16, {16, 40}}, {24, {16, 40}}},
    {{12, {12, 20, 36, 44}}, {20, {12, 44}}, {28, {20, 36}}},
    {{8, {16, 24, 32, 40}}, {16, {16, 40}}, {24, {16, 40}}, {32, {16, 24, 32, 40}}},
    {{4, {12, 28, 44}}, {20, {20, 36}}, {28, {12, 44}}, {36, {28}}},
    {{8, {16, 24, 32, 40}}, {16, {16, 40}}, {24, {16, 40}}, {32, {16, 24, 32, 40}}},
    {{4, {12, 28, 44}}, {20, {20, 36}}, {28, {12, 44}}, {36, {28}}},
    {{8, {16, 24, 32, 40}}, {16, {16, 40}}, {24, {16, 40}}, {32, {16, 24, 32, 40}}},
    {{4, {12, 28, 44}}, {20, {20, 36}}, {28, {12, 44}}, {36, {28}}},
    {{8, {16, 24, 32, 40}}, {16, {16, 24, 32, 40}}, {24, {16, 24, 32, 40}}, {32, {16, 24, 32, 40}}},
    {{4, {12, 20, 28, 36, 44}},
     {12, {12, 20, 28, 36, 44}},
     {20, {12, 20, 28, 36, 44}},
     {28, {12, 20, 28, 36, 44}},
     {36, {12, 20, 28, 36, 44}}},
    {{0, {16, 24, 32, 40}},
     {8, {8, 16, 24, 32, 40, 48}},
     {16, {8, 16, 24, 32, 40, 48}},
     {24, {8, 16, 24, 32, 40, 48}},
     {32, {8, 16, 24, 32, 40, 48}},
     {40, {24, 32}}},
    {{0, {20, 28, 36}},
     {8, {4, 12, 20, 28, 36, 52}},
     {12, {44}},
     {16, {12, 20, 28, 36}},
     {24, {12, 20, 28, 36, 44, 52}},
     {32, {44, 52}},
     {36, {20, 28, 36}},
     {44, {20, 28, 36}}},
    {{4, {4, 52}}, {8, {44}}, {12, {4, 52}}, {16, {44}}, {36, {24, 32, 48}}, {48, {28}}},
    {{0, {4, 52}}, {16, {4, 52}}, {40, {52}}},
    {{12, {4}}, {20, {4}}, {44, {48}}},
    {{24, {4}}, {48, {44}}},
    {{20, {4}}, {28, {4}}},
    {{16, {4}}, {32, {8}}},
    {{32, {12}}, {36, {4}}},
    {{40, {8}}},
    {{44, {12}}},
    {{48, {16}}},
};

std::vector<TilePlace> Expand() {
    std::vector<TilePlace> places;
    int layer = 0;
    for (const std::vector<TileRow>& rows : kLayers) {
        // Raised before use, since layers count from 1.
        ++layer;
        for (const TileRow& row : rows) {
            for (const int line : row.lines) places.push_back({layer, line, row.ver});
        }
        // Higher layers have board cards only. The table holds 226 of those, and two stacks of 13
        // make it 252.
        if (layer > kStackHeight) continue;
        places.push_back({layer, kLeftStackFoot + layer - 1, TilePlace::kSideStack});
        places.push_back({layer, kRightStackFoot - layer + 1, TilePlace::kSideStack});
    }
    return places;
}

}  // namespace

const std::vector<TilePlace>& LevelConfigData::LevelData1() {
    // Built on the first call and kept, so the reference stays valid.
    static const std::vector<TilePlace> places = Expand();
    return places;
}

}  // namespace gf
