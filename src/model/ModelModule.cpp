#include "model/ModelModule.h"

#include "engine/scene/Registry.h"
#include "model/ReflashDataManager.h"
#include "model/RunningManager.h"
#include "model/SaveDataComponent.h"
#include "model/WorldTimeManager.h"

namespace gf {

void RegisterModelModule() {
    Register<ReflashDataManager>();
    Register<RunningManager>();
    Register<SaveDataComponent>();
    Register<WorldTimeManager>();
}

}  // namespace gf
