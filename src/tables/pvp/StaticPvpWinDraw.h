#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_PvpWinDraw_t {
    int ID = 0;              // The tier.
    std::string RewardType;  // List of item ids; 999 is a rooster.
    std::string RewardTypeWeights;
    std::string RewardCount;  // List of their counts; gold counts in the chapter's unit.
    std::string CockQuality;  // List of a rooster's qualities.
    std::string CockQualityWeights;
    std::string SpecialWeights;  // List of the weights of the three heterogeneities.
    int LimitCockWeights = 0;    // Percent chance to try the arena's own species first.
    std::string Des;

    void ListColumns(Fields& fields);
};

// What a chest gives in each tier of the arena.
class StaticPvpWinDraw : public KeyedTable<Static_PvpWinDraw_t> {
public:
    StaticPvpWinDraw();

    const Row* GetPvpReward(int id) const { return Find(id); }
};

namespace StaticDataInterface {
extern StaticPvpWinDraw PvpWinDraw;
}  // namespace StaticDataInterface

}  // namespace gf
