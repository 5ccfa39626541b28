#pragma once

namespace gf {

// Makes the classes of the arena known to layouts.
void RegisterPvp();

}  // namespace gf
