#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_DailyTaskReward_t {
    int AccountLevel = 0;
    std::string PointNumber;  // List of the points that each chest needs.
    int Gold = 0;             // In the first chest.
    int Diamond = 0;          // In the second.
    std::string PropsIds;     // In the third.
    std::string PropsNumber;
    int PhysicalePower = 0;

    void ListColumns(Fields& fields);
};

// The three daily chests of each player level.
class StaticDailyTaskReward : public KeyedTable<Static_DailyTaskReward_t> {
public:
    StaticDailyTaskReward();

    const Row* GetDailyTaskReward(int accountLevel) const { return Find(accountLevel); }
};

namespace StaticDataInterface {
extern StaticDailyTaskReward DailyTaskReward;
}  // namespace StaticDataInterface

}  // namespace gf
