#include "app/Wiring.h"

#include "art/ArtModule.h"
#include "battle/BattleModule.h"
#include "care/CareModule.h"
#include "combat/actions/CombatActionsModule.h"
#include "combat/engine/CombatEngineModule.h"
#include "competitions/CompetitionsModule.h"
#include "framework/FrameworkModule.h"
#include "minigames/MinigamesModule.h"
#include "model/ModelModule.h"
#include "names/NamesModule.h"
#include "services/ServicesModule.h"
#include "village/VillageModule.h"
#include "widgets/WidgetsModule.h"

namespace gf {
namespace {

void RegisterModules() {
    RegisterFrameworkModule();
    RegisterNamesModule();
    RegisterServicesModule();
    RegisterModelModule();
    RegisterArtModule();
    RegisterWidgetsModule();
    RegisterVillageModule();
    RegisterCombatEngineModule();
    RegisterCombatActionsModule();
    RegisterBattleModule();
    RegisterCareModule();
    RegisterMinigamesModule();
    RegisterCompetitionsModule();
}

}  // namespace

void WireGame() {
    RegisterModules();
}

}  // namespace gf
