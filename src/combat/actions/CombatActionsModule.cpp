#include "combat/actions/CombatActionsModule.h"

#include "engine/scene/Registry.h"

namespace gf {

void RegisterCombatActionsModule() {
    // One line a class, by feature.
}

}  // namespace gf
