#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_DrawLoop_t {
    int Id = 0;  // 1 to N for the first pass; above 1000 for the repeating part.
    int propId = 0;

    void ListColumns(Fields& fields);
};

// The endless sequence behind the random building material: a first pass, then a part that repeats.
class StaticDrawLoop : public KeyedTable<Static_DrawLoop_t> {
public:
    StaticDrawLoop();

    // The length of the first pass.
    int GetNormalNumber() const;
    // The ids of the repeating part.
    std::vector<int> GetLooNumber() const;
    // The item at a position of the sequence, from 1; 0 where the table has a hole.
    int GetProp(int index) const;
};

}  // namespace gf
