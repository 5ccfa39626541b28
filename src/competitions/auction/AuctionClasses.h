#pragma once

namespace gf {

// Makes this folder's classes known to the asset loaders.
void RegisterAuctionClasses();

}  // namespace gf
