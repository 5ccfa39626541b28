#pragma once

namespace gf {

// Makes the classes of the mecha workbench known to layouts.
void RegisterMecha();

}  // namespace gf
