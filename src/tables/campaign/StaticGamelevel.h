#pragma once

#include "tables/frame/Table.h"

namespace gf {

struct Static_Gamelevel_t {
    int GroupID = 0;  // The chapter.
    int LevelID = 0;
    std::string Name;
    int PointIndex = 0;  // Its point on the chapter map.
    int OpenModule = 0;  // The OpenModuleType that winning it opens.
    std::string UnLockDes;
    int CostPhysical = 0;  // Stamina, which the reward turns into player experience.
    int Cocks = 0;         // The enemy's species.
    int Grow = 0;          // The enemy's growth in each property.
    int CocksLevel = 0;
    int AIDifficulty = 0;  // 1 or 2; 0 keeps the default.
    std::string Talent1;   // The enemy's talents, empty for none, each followed by its star.
    int Talent1Level = 0;
    std::string Talent2;
    int Talent2Level = 0;
    std::string Talent3;
    int Talent3Level = 0;
    std::string Talent4;
    int Talent4Level = 0;
    std::string Talent5;
    int Talent5Level = 0;
    std::string Talent6;
    int Talent6Level = 0;
    int RewardGold = 0;
    std::string RewardProps;  // List of item ids.
    std::string RewardPropsCount;
    float DropProbability = 0;  // Chance of those items, 0 to 1.
    std::string FirstDrop;
    std::string FirstDropCount;
    int DispatchFeedDouble = 0;  // The expedition whose reward multiple it raises by one; 0 for none.
    std::string Remark;
    std::string Version;

    void ListColumns(Fields& fields);
};

// Every campaign level in playing order, with the features it opens and the expedition rewards it raises.
class StaticGamelevel : public Table<Static_Gamelevel_t> {
public:
    StaticGamelevel();

    std::vector<int> GetAllGroupIDs() const;
    std::vector<int> GetAllLevelIDs(int groupID) const;
    // Beyond the last chapter this is the last level; a level that its chapter lacks is null.
    const Row* GetGameLevel(int groupId, int levelID) const;
    bool IsGroupLastLevel(int groupID, int levelID) const;

    // The stage key of the level that opens the module; 0 for one that is open from the start.
    int GetUnlockModuelLevel(OpenModuleType moduleType) const;
    std::string GetUnlockModuelName(OpenModuleType moduleType) const;

    // 1 plus the raises from the expedition's opening up to and including the given level.
    int GetDispatchRewardMultiple(int group, int level, int dispatchID) const;
    // The levels from the given one to the next raise, both counted; all remaining levels when no raise is left.
    int GetDisNextDispatchRewardOfLevel(int group, int level, int dispatchID) const;
};

namespace StaticDataInterface {
extern StaticGamelevel GameLevel;
}  // namespace StaticDataInterface

}  // namespace gf
