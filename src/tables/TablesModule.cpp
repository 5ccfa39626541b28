#include "tables/TablesModule.h"

#include "engine/scene/Registry.h"

namespace gf {

void RegisterTablesModule() {
    // One line a class, by feature.
}

}  // namespace gf
