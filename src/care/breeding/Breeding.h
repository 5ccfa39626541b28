#pragma once

namespace gf {

// Makes the classes of the breeding house known to layouts.
void RegisterBreeding();

}  // namespace gf
