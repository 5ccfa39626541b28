#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Dispatch_t {
    int ID = 0;  // Also its OpenModuleType.
    std::string Name;
    int Parameter = 0;  // Seconds it takes.
    int RewardGold = 0;
    int RewardFeed = 0;
    int RewardDrawing = 0;  // Draws from the DrawLoop table.
    std::string RandomReward;
    std::string RandomRewardNum;
    int FightPowerDemand = 0;  // Of the three roosters together.
    int AdCount = 0;           // How often an ad may finish it at once.
    std::string Descriotion;
    std::string Remark;
    std::string Version;

    void ListColumns(Fields& fields);
};

// The expeditions, in the order shown.
class StaticDispatch : public KeyedTable<Static_Dispatch_t> {
public:
    StaticDispatch();

    const Row* GetDispach(int id) const { return Find(id); }
    const std::vector<Row>& GetAllData() const { return mDatas; }
};

namespace StaticDataInterface {
extern StaticDispatch Dispatch;
}  // namespace StaticDataInterface

}  // namespace gf
