#pragma once

namespace gf {

// Registers the classes of the catching scene and its dialogs.
void RegisterCatching();

}  // namespace gf
