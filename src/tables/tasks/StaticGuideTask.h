#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_GuideTask_t {
    int ID = 0;
    int Type = 0;             // The TaskType that advances it.
    int FinishCondition = 0;  // What the event must carry; -1 for anything.
    int CompleteNumber = 0;
    std::string RewardProps;
    std::string RewardPropsCount;
    std::string Des;  // May hold "{FinishCondition}" and "{CompleteNumber}".

    void ListColumns(Fields& fields);
};

// The main quest: a chain of tasks.
class StaticGuideTask : public KeyedTable<Static_GuideTask_t> {
public:
    StaticGuideTask();

    const Row* GetGuideTask(int id) const { return Find(id); }
    // The task's text with its placeholders filled; empty for an unknown task.
    std::string GetDiscription(int taskID) const;
};

namespace StaticDataInterface {
extern StaticGuideTask GuideTask;
}  // namespace StaticDataInterface

}  // namespace gf
