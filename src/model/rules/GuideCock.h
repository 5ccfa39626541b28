#pragma once

#include <optional>

namespace gf {

// The roosters that the tutorial hands out, by their position in the settings "GuideCock" and "GuideCockPower".
enum class GuideCockRole {
    Starter = 0,
    FirstEgg = 1,
    ThirdEgg = 2,
    FourthEgg = 3,
    Breeder = 3,
    FifthEgg = 4,
    FirstBonusCatch = 5,
    SecondBonusCatch = 6,
    AuctionLot = 7,
};

struct GuideCock {
    // None when the settings are too short to name it.
    static std::optional<GuideCock> For(GuideCockRole role);

    int cockID = 0;
    int growth = 0;
};

}  // namespace gf
