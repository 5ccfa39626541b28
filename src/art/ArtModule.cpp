/*
 * Passes the registration of generated art on to AddRoosterAssets.
 */
#include "art/ArtModule.h"

#include "art/RoosterAssets.h"

namespace gf {

void RegisterArtModule() {
    AddRoosterAssets();
}

}  // namespace gf
