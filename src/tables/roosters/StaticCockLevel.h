#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_CockLevel_t {
    int Level = 0;
    std::int64_t Exp = 0;  // Experience that leads to the next level.

    void ListColumns(Fields& fields);
};

// The roosters' level curve.
class StaticCockLevel : public KeyedTable<Static_CockLevel_t> {
public:
    StaticCockLevel();

    const Row* GetCockLevel(int level) const { return Find(level); }
    // 0 for a level without a row.
    std::int64_t GetCockExpByLevel(int level) const {
        const auto* row = Find(level);
        return row ? row->Exp : 0;
    }
    bool IsCockMaxLevel(int level) const { return NoneAbove(&Row::Level, level); }
    int GetMaxLevel() const { return Greatest(&Row::Level); }
};

namespace StaticDataInterface {
extern StaticCockLevel CockLevel;
}  // namespace StaticDataInterface

}  // namespace gf
