#include "framework/FrameworkModule.h"

#include "engine/scene/Registry.h"

namespace gf {

void RegisterFrameworkModule() {
    // One line a class, by feature.
}

}  // namespace gf
