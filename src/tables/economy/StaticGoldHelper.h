#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_GoldHelper_t {
    int GameGroup = 0;
    int Gold = 0;

    void ListColumns(Fields& fields);
};

// Each chapter's unit of gold, by which rewards grow with progress.
class StaticGoldHelper : public KeyedTable<Static_GoldHelper_t> {
public:
    StaticGoldHelper();

    // A chapter beyond the table gets the largest unit.
    int GetGold(int group) const {
        const Row* row = Find(group);
        return row ? row->Gold : Greatest(&Row::Gold);
    }
};

namespace StaticDataInterface {
extern StaticGoldHelper GoldHelper;
}  // namespace StaticDataInterface

}  // namespace gf
