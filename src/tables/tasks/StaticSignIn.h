#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_SignIn_t {
    int DayIndex = 0;  // From 1.
    int Gold = 0;
    int PropsID = 0;
    int PropsCount = 0;
    int CockID = 0;

    void ListColumns(Fields& fields);
};

// The sign-in cycle. Each reward is given when above 0.
class StaticSignIn : public KeyedTable<Static_SignIn_t> {
public:
    StaticSignIn();

    const Row* GetSignInInfo(int index) const { return Find(index); }

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    const std::vector<Row>& GetAllData() const { return mDatas; }
};

namespace StaticDataInterface {
extern StaticSignIn SignIn;
}  // namespace StaticDataInterface

}  // namespace gf
