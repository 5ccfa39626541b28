#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_ProductionTable_t {
    int Level = 0;
    std::string UnlockSlingID;  // List of the slingshots that this level adds.
    int CostGold = 0;           // Price of the upgrade to the next level.
    std::string CostProps;      // The item that upgrade consumes.
    std::string CostPropsCount;

    void ListColumns(Fields& fields);
};

// The levels of the slingshot workshop.
class StaticProductionTable : public KeyedTable<Static_ProductionTable_t, std::string> {
public:
    StaticProductionTable();

    const Row* GetDataByLevel(int level) const { return First(Equals(&Row::Level, level)); }
    bool IsMaxLevel(int level) const { return NoneAbove(&Row::Level, level); }

    // Each slingshot's id, as text, with the level that adds it; in file order.
    std::vector<std::pair<std::string, int>> GetAllInfo() const;
    // The last slingshot that the level lists; the beginner's when it lists none.
    int GetMaxSling(int level) const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    bool IsUnlocked(int slingID, int level) const;
    const Row* GetInfo(std::string_view unlockSlingID) const { return Find(unlockSlingID); }
    std::vector<int> GetAllSling() const;
};

namespace StaticDataInterface {
extern StaticProductionTable ProductionTable;
}  // namespace StaticDataInterface

}  // namespace gf
