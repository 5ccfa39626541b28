#pragma once

#include "playtest/Driver.h"

namespace gf {

// Times the player state of a launched game, which it fills with 1,000 roosters. Reports the medians `save_ms` (flush
// included) and `catch_up_ms` (a month away with jobs running).
void BenchSave(Driver& driver, ToolReport& report);

}  // namespace gf
