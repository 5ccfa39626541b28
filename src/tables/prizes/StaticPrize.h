#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Prize_t {
    std::string ID;
    std::string PropType;
    std::string PropParameter;
    std::string Des;

    void ListColumns(Fields& fields);
};

// Named bundles of items.
class StaticPrize : public KeyedTable<Static_Prize_t, std::string> {
public:
    StaticPrize();

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    const Row* GetData(std::string_view id) const { return Find(id); }
};

namespace StaticDataInterface {
extern StaticPrize Prize;
}  // namespace StaticDataInterface

}  // namespace gf
