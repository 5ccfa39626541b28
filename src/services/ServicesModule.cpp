#include "services/ServicesModule.h"

#include "engine/scene/Registry.h"

namespace gf {

void RegisterServicesModule() {
    // One line a class, by feature.
}

}  // namespace gf
