#pragma once

#include "tables/frame/Table.h"

namespace gf {

struct Static_AtlasTask_t {
    int ID = 0;        // 1: a base line. 3: replaces one for species that cannot be caught. 4: for mecha roosters.
    int TaskType = 0;  // The counter it checks.
    std::string Description;  // May hold "{Parameter}", "{name}" and "{count}".
    int Parameter = 0;        // The count that completes it.
    std::string Position;     // The base line that it replaces, from 1.
    std::string Remark;

    void ListColumns(Fields& fields);
};

// The tasks that complete a species' page in the handbook.
class StaticAtlasTask : public Table<Static_AtlasTask_t> {
public:
    StaticAtlasTask();

    // The lines for a species of that GainCockAccess. Fills their texts in place, all but "{count}", which the
    // screen replaces together with the colour tag that is closed after the goal.
    Rows GetDescription(int gainType);

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    const std::vector<Row>& GetAllData() const { return mDatas; }
    const Row* GetTask(int taskID) const { return First(Equals(&Row::ID, taskID)); }
};

namespace StaticDataInterface {
extern StaticAtlasTask AtlasTask;
}  // namespace StaticDataInterface

}  // namespace gf
