#include "village/VillageModule.h"

#include "engine/scene/Registry.h"

namespace gf {

void RegisterVillageModule() {
    // One line a class, by feature.
}

}  // namespace gf
