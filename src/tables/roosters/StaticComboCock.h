#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_ComboCock_t {
    int CockId = 0;      // The mecha species.
    std::string PropId;  // List of the parts it takes.
    std::string PropCount;
    int BasicsCock = 0;  // The species it is built from.

    void ListColumns(Fields& fields);
};

// The recipes of the mecha workbench.
class StaticComboCock : public KeyedTable<Static_ComboCock_t> {
public:
    StaticComboCock();

    const Row* GetComboCock(int cockID) const { return Find(cockID); }
    const std::vector<Row>& GetComboCock() const { return mDatas; }
};

namespace StaticDataInterface {
extern StaticComboCock ComboCock;
}  // namespace StaticDataInterface

}  // namespace gf
