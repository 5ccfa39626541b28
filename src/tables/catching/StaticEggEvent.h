#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_EggEvent_t {
    int ID = 0;
    std::string Name;
    std::string Multiple;      // Gold as a multiple of the chapter's unit; one number or a list.
    std::string DiamondCount;  // One number or a list.
    std::string OtherReward;
    std::string RewardLevel;  // List of the reward levels of egg smashing.

    void ListColumns(Fields& fields);
};

// The rewards of event eggs and of the small games they start.
class StaticEggEvent : public KeyedTable<Static_EggEvent_t> {
public:
    StaticEggEvent();

    const Row* GetEggEvent(int id) const { return Find(id); }
};

namespace StaticDataInterface {
extern StaticEggEvent EggEvent;
}  // namespace StaticDataInterface

}  // namespace gf
