#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_LuckDraw_t {
    std::string GroupId;
    std::string PropType;       // List of item ids; 999 is a rooster.
    std::string PropParameter;  // List of their counts; for a rooster, its species.
    std::string Describe;

    void ListColumns(Fields& fields);
};

// What the lottery pays when a draw wins no real prize.
class StaticLuckDraw : public KeyedTable<Static_LuckDraw_t, std::string> {
public:
    StaticLuckDraw();

    // Null for an empty table.
    const Row* GetRandomData() const { return RandomRow(); }

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    const Row* GetData(std::string_view id) const { return Find(id); }
};

namespace StaticDataInterface {
extern StaticLuckDraw LuckDraw;
}  // namespace StaticDataInterface

}  // namespace gf
