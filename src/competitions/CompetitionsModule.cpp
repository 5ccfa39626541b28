#include "competitions/CompetitionsModule.h"

#include "engine/scene/Registry.h"

namespace gf {

void RegisterCompetitionsModule() {
    // One line a class, by feature.
}

}  // namespace gf
