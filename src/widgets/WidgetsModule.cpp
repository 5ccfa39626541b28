#include "widgets/WidgetsModule.h"

#include "engine/scene/Registry.h"

namespace gf {

void RegisterWidgetsModule() {
    // One line a class, by feature.
}

}  // namespace gf
