#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/OrderedMap.h"
#include "tables/GameEnums.h"

namespace gf {

class Fields;

struct LineUpTalent {
    std::string talentID;
    int talentStar = 0;

    void Describe(Fields& fields);
};

// A rooster as the arena's server knows it. One that came from there may hold any species, level and talents.
struct LineUpCock {
    std::int64_t UID = 0;
    int ID = 0;
    OrderedMap<CockPropertyType, float> propertyGrowingUp;
    std::vector<LineUpTalent> talents;
    int level = 0;

    void Describe(Fields& fields);
};

using LineUp = std::vector<LineUpCock>;

}  // namespace gf
