#pragma once

#include "tables/frame/Table.h"

namespace gf {

struct Static_BuildingTip_t {
    int BuildigType = 0;  // A BuildingType.
    std::string Tip;

    void ListColumns(Fields& fields);
};

// What the village's buildings say when idle.
class StaticBuildingTip : public Table<Static_BuildingTip_t> {
public:
    StaticBuildingTip();

    std::vector<std::string> GetBuildingTip(BuildingType buildingType) const {
        return Column(&Row::Tip, Equals(&Row::BuildigType, Code(buildingType)));
    }
};

namespace StaticDataInterface {
extern StaticBuildingTip BuildingTip;
}  // namespace StaticDataInterface

}  // namespace gf
