/*
 * Registers the atlas's controller, its species page and its species card with the scene registry
 * in one call.
 */
#include "care/atlas/Atlas.h"

#include "care/atlas/AtlasDialog.h"
#include "care/atlas/Details.h"
#include "care/atlas/Information.h"
#include "engine/scene/Registry.h"

namespace gf {

void RegisterAtlas() {
    Register<AtlasDialog>();
    Register<Details>();
    Register<Information>();
}

}  // namespace gf
