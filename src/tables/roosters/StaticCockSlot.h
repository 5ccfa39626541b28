#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_CockSlot_t {
    int index = 0;
    int CockDimond = 0;
    int TrainDimond = 0;
    int MatingDimond = 0;
    std::string Description;

    void ListColumns(Fields& fields);
};

// The diamond prices of pen, training and breeding slots. A slot priced 0 is open from the start.
class StaticCockSlot : public KeyedTable<Static_CockSlot_t> {
public:
    StaticCockSlot();

    int GetFreeCockSlotNumber() const { return Count(&Row::CockDimond, 0); }
    int GetFreeTrainSlotNumber() const { return Count(&Row::TrainDimond, 0); }
    int GetFreeMatingSlotNumber() const { return Count(&Row::MatingDimond, 0); }

    // -1 for a slot that cannot be bought.
    int GetCockSlotPrice(int index) const { return index > GetCount() ? -1 : Price(index, &Row::CockDimond); }
    int GetTrainSlotPrice(int index) const { return Price(index, &Row::TrainDimond); }
    int GetMatingSlotPrice(int index) const { return Price(index, &Row::MatingDimond); }

private:
    int Price(int index, int Row::*column) const {
        const Row* row = Find(index);
        return row ? row->*column : -1;
    }
};

namespace StaticDataInterface {
extern StaticCockSlot CockSlot;
}  // namespace StaticDataInterface

}  // namespace gf
