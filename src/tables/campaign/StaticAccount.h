#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Account_t {
    int Level = 0;
    int Exp = 0;  // Experience that leads to the next level.
    int AdsBoxGold = 0;
    int AdsBoxDiamond = 0;
    std::string Remark;

    void ListColumns(Fields& fields);
};

// The player's level curve.
class StaticAccount : public KeyedTable<Static_Account_t> {
public:
    StaticAccount();

    const Row* GetAccount(int level) const { return Find(level); }
    bool IsMaxLevel(int level) const { return NoneAbove(&Row::Level, level); }
};

namespace StaticDataInterface {
extern StaticAccount Account;
}  // namespace StaticDataInterface

}  // namespace gf
