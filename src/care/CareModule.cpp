#include "care/CareModule.h"

#include "engine/scene/Registry.h"

namespace gf {

void RegisterCareModule() {
    // One line a class, by feature.
}

}  // namespace gf
