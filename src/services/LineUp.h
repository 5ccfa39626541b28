#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/GameEnums.h"

namespace gf {

struct LineUpTalent {
    std::string talentID;
    int talentStar = 0;

    bool operator==(const LineUpTalent&) const = default;
};

/// A rooster as the arena's server knows it. One that came from there may hold any species, level and talents.
struct LineUpCock {
    std::int64_t UID = 0;
    int ID = 0;
    std::vector<std::pair<CockPropertyType, float>> propertyGrowingUp;
    std::vector<LineUpTalent> talents;
    int level = 0;

    bool operator==(const LineUpCock&) const = default;
};

using LineUp = std::vector<LineUpCock>;

std::string WriteLineUp(const LineUp& cocks);
/// Nothing for an empty text or null; throws for anything else that is not a line-up.
std::optional<LineUp> ReadLineUp(std::string_view text);

}  // namespace gf
