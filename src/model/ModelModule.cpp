#include "model/ModelModule.h"

#include "engine/scene/Registry.h"

namespace gf {

void RegisterModelModule() {
    // One line a class, by feature.
}

}  // namespace gf
