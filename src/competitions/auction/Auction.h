#pragma once

namespace gf {

// Makes the classes of the auction house known to layouts.
void RegisterAuction();

}  // namespace gf
