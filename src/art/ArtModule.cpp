#include "art/ArtModule.h"

#include "engine/scene/Registry.h"

namespace gf {

void RegisterArtModule() {
    // One line a class, by feature.
}

}  // namespace gf
