#pragma once

#include "playtest/Driver.h"

namespace gf {

// Opens and scrolls the roster of a launched game, with 10 roosters and then with 1,000, for which it lengthens the
// slot table. Times the game's work and the draw list. Reports `roster_first_open_ms` (with 10, nothing cached),
// `roster_open_ms` (again, with 1,000) and the mean frames `roster_scroll_10_ms` and `roster_scroll_1000_ms`, and
// answers whether they are within their budgets.
bool BenchRoster(Driver& driver, ToolReport& report);

}  // namespace gf
