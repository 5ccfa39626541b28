#include "battle/BattleModule.h"

#include "engine/scene/Registry.h"

namespace gf {

void RegisterBattleModule() {
    // One line a class, by feature.
}

}  // namespace gf
