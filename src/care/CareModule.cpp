#include "care/CareModule.h"

#include "care/atlas/Atlas.h"
#include "care/breeding/Breeding.h"
#include "care/dispatch/Expeditions.h"
#include "care/feeding/FeedingCockDialog.h"
#include "care/info/CockInfoDialog.h"
#include "care/info/CockTipDialogs.h"
#include "care/mecha/Mecha.h"
#include "care/prophouse/PropHouse.h"
#include "care/roster/MyCocksDialog.h"
#include "care/training/Training.h"
#include "engine/scene/Registry.h"

namespace gf {

void RegisterCareModule() {
    // The roster.
    Register<MyCocksDialog>();
    Register<FeedingCockDialog>();
    Register<CockInfoDialog>();
    Register<CockNormalAttackDialog>();
    Register<CockSkillTipDialog>();
    Register<CockTalentTipDialog>();
    Register<CockPropertyTipDialog>();
    RegisterBreeding();
    RegisterTraining();
    RegisterAtlas();
    RegisterExpeditions();
    RegisterMecha();
    RegisterPropHouse();
}

}  // namespace gf
