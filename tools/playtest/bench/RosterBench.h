#pragma once

#include "playtest/Driver.h"

namespace gf {

// Opens and scrolls the roster with 10 roosters and then with 1,000, for which it lengthens the slot table. Times the
// game's work and the draw list, and reports `roster_open_ms` (with 1,000) and `roster_ratio` (of a scrolling frame).
void BenchRoster(Driver& driver, ToolReport& report);

}  // namespace gf
