#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_DailyTask_t {
    int ID = 0;
    int TaskType = 0;         // The event that it counts.
    int FinishCondition = 0;  // The count that finishes it.
    std::string Des;          // May hold "<number>".
    int RewardPoint = 0;

    void ListColumns(Fields& fields);
};

// The daily tasks, in the order shown.
class StaticDailyTask : public KeyedTable<Static_DailyTask_t> {
public:
    StaticDailyTask();

    const Row* GetDailyTask(int id) const { return Find(id); }
    const std::vector<Row>& GetAllDailyTask() const { return mDatas; }
};

namespace StaticDataInterface {
extern StaticDailyTask DailyTask;
}  // namespace StaticDataInterface

}  // namespace gf
