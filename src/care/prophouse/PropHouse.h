#pragma once

namespace gf {

// Makes the classes of the slingshot workshop known to layouts.
void RegisterPropHouse();

}  // namespace gf
