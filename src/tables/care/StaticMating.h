#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Mating_t {
    int Level = 0;
    int MaxGeneration = 0;  // Only roosters of an earlier generation can breed or be strengthened.
    int CostGold = 0;       // Base price of the upgrade to the next level.
    std::string CostProps;  // List of the items that upgrade consumes.
    std::string CostPropsCount;
    std::string Remark;
    std::string Version;

    void ListColumns(Fields& fields);
};

// The levels of the breeding house.
class StaticMating : public KeyedTable<Static_Mating_t> {
public:
    StaticMating();

    const Row* GetMating(int level) const { return Find(level); }

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    bool IsMaxLevel(int level) const { return NoneAbove(&Row::Level, level); }
};

namespace StaticDataInterface {
extern StaticMating Mating;
}  // namespace StaticDataInterface

}  // namespace gf
