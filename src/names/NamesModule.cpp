#include "names/NamesModule.h"

#include "engine/scene/Registry.h"

namespace gf {

void RegisterNamesModule() {
    // One line a class, by feature.
}

}  // namespace gf
