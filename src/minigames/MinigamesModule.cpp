#include "minigames/MinigamesModule.h"

#include "engine/scene/Registry.h"

namespace gf {

void RegisterMinigamesModule() {
    // One line a class, by feature.
}

}  // namespace gf
