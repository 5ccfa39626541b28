#pragma once

namespace gf {

// Makes the classes of the capsule lottery known to layouts.
void RegisterLottery();

}  // namespace gf
