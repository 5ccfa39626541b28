#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_BeautyContest_t {
    int ID = 0;
    std::string Tip;
    int Glamour = 0;

    void ListColumns(Fields& fields);
};

// The lines that introduce a rooster in the beauty contest.
class StaticCockBeautyContest : public KeyedTable<Static_BeautyContest_t> {
public:
    StaticCockBeautyContest();

    const Row* GetData(int id) const { return Find(id); }
    // Null for an empty table.
    const Row* GetRandData() const { return RandomRow(); }

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    const std::vector<Row>& GetAllDatas() const { return mDatas; }
};

namespace StaticDataInterface {
extern StaticCockBeautyContest BeautyContest;
}  // namespace StaticDataInterface

}  // namespace gf
