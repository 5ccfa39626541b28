#pragma once

#include "tables/frame/Table.h"

namespace gf {

struct Static_Tips_t {
    int ID = 0;  // The group.
    std::string Tittle;
    std::string Des;

    void ListColumns(Fields& fields);
};

// Hints in numbered groups, from which a screen picks one.
class StaticTips : public Table<Static_Tips_t> {
public:
    StaticTips();

    Rows GetTips(int id) const { return Where(&Row::ID, id); }
};

namespace StaticDataInterface {
extern StaticTips Tips;
}  // namespace StaticDataInterface

}  // namespace gf
