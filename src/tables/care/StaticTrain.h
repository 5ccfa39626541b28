#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Train_t {
    int Level = 0;
    int Star = 0;
    int AddExp = 0;            // Experience per minute.
    int CockMaxLevel = 0;      // Roosters learn only below this level.
    int CostGold = 0;          // Base price of the upgrade to the next level.
    std::string CostPropsIDs;  // List of the items that upgrade consumes.
    std::string CostPropsCount;
    std::string Remark;
    std::string Version;

    void ListColumns(Fields& fields);
};

// The levels of the training ground.
class StaticTrain : public KeyedTable<Static_Train_t> {
public:
    StaticTrain();

    const Row* GetTrain(int level) const { return Find(level); }

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    bool IsMaxLevel(int level) const { return NoneAbove(&Row::Level, level); }
};

namespace StaticDataInterface {
extern StaticTrain Train;
}  // namespace StaticDataInterface

}  // namespace gf
