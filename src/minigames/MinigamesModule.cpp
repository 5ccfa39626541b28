#include "minigames/MinigamesModule.h"

#include "engine/scene/Registry.h"
#include "minigames/catching/CatchingModule.h"

namespace gf {

void RegisterMinigamesModule() {
    RegisterCatching();
}

}  // namespace gf
