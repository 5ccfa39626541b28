#pragma once

#include "playtest/Driver.h"

namespace gf {

// Times the player state of a launched game, which it fills with 1,000 roosters. Reports the medians `save_ms` (flush
// included) and `catch_up_ms` (a month away with jobs running), and answers whether both are within their budgets.
bool BenchSave(Driver& driver, ToolReport& report);

}  // namespace gf
