/*
 * RegisterModelModule enters the model's clock, save and run components into the engine's
 * registry, so that one call covers them all.
 */
#include "model/ModelModule.h"

#include "engine/scene/Registry.h"
#include "model/clock/ReflashDataManager.h"
#include "model/clock/WorldTimeManager.h"
#include "model/player/SaveDataComponent.h"
#include "model/run/RunningManager.h"

namespace gf {

void RegisterModelModule() {
    Register<ReflashDataManager>();
    Register<RunningManager>();
    Register<SaveDataComponent>();
    Register<WorldTimeManager>();
}

}  // namespace gf
