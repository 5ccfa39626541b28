#include "combat/engine/CombatEngineModule.h"

#include "engine/scene/Registry.h"

namespace gf {

void RegisterCombatEngineModule() {
    // One line a class, by feature.
}

}  // namespace gf
