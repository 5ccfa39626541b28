#pragma once

namespace gf {

// Makes the classes of the atlas known to layouts.
void RegisterAtlas();

}  // namespace gf
