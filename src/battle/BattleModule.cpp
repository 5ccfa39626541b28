#include "battle/BattleModule.h"

#include "battle/BattleManager.h"
#include "battle/CameraCtrl.h"
#include "engine/scene/Registry.h"

namespace gf {

void RegisterBattleModule() {
    // The arena.
    Register<BattleManager>();
    Register<CameraCtrl>();
}

}  // namespace gf
