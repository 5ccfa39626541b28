#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_PvpWinBox_t {
    int ID = 0;
    int CoolTime = 0;  // Seconds until it opens.
    int RewardCount = 0;
    int Weight = 0;
    std::string Des;

    void ListColumns(Fields& fields);
};

// The kinds of chest that an arena win earns.
class StaticPvpWinBox : public KeyedTable<Static_PvpWinBox_t> {
public:
    StaticPvpWinBox();

    const Row* GetPvpBox(int id) const { return Find(id); }
    // Drawn by weight; null for an empty table.
    const Row* GetRandomPvpBox() const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Drawn evenly; 0 for an empty table.
    int GetRandomPvpBoxID() const;
};

namespace StaticDataInterface {
extern StaticPvpWinBox PvpBox;
}  // namespace StaticDataInterface

}  // namespace gf
