#pragma once

namespace gf {

// Makes the classes of the beauty contest known to layouts.
void RegisterBeauty();

}  // namespace gf
