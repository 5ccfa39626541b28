#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Catch_t {
    int Level = 0;
    std::string UnlockEggID;  // List of the eggs that this level adds.
    int Generation = 0;       // Of a rooster caught at this level.
    int MaxLevel = 0;         // The level of such a rooster.
    int CostGold = 0;         // Base price of the upgrade to the next level.
    std::string PropsID;      // List of the items that upgrade consumes.
    std::string PropsCount;
    int ComboCockPropProbability = 0;  // Percent chance that a catch also gives a mecha part.
    std::string Remark;
    std::string Version;

    void ListColumns(Fields& fields);
};

// The levels of the catching ground, numbered from 1.
class StaticCatch : public KeyedTable<Static_Catch_t> {
public:
    StaticCatch();

    const Row* GetCatch(int level) const { return Find(level); }
    bool IsMaxLevel(int level) const { return NoneAbove(&Row::Level, level); }

    // The eggs of every level up to `level`. An egg that two levels list comes twice.
    std::vector<int> GetCatchEggs(int level) const;
    // The level that unlocks the egg; 0 when none does.
    int GetCatchLevelByEggID(int eggID) const;
    // The next level above `level` that unlocks an egg; -1 when none is left.
    int GetUnLockNextLevel(int level) const;
    // Whether the level unlocks any egg.
    bool JudgeUnlockCock(int currentLv) const;
    // The one egg that the level unlocks; -1 when it unlocks none or several.
    int GetEggIDByLv(int currentLv) const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // How many upgrades away the next level that unlocks an egg is; -1 when none is left.
    int GetNextLevelDistance(int level) const;
};

namespace StaticDataInterface {
extern StaticCatch Catch;
}  // namespace StaticDataInterface

}  // namespace gf
