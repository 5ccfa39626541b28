#pragma once

namespace gf {

// Registers every folder's classes and plugs the higher folders into the interfaces that the lower ones own.
void WireGame();

}  // namespace gf
