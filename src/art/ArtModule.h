#pragma once

namespace gf {

// Makes the generated art known to the asset loaders. The game's folders must be mounted by then.
void RegisterArtModule();

}  // namespace gf
