/*
 * Joins the folders of the game at startup: first each module registers itself, then the model
 * receives its presenter and the services their clock.
 */
#include "app/Wiring.h"

#include "app/ScreenPresenter.h"
#include "art/ArtModule.h"
#include "battle/BattleModule.h"
#include "care/CareModule.h"
#include "combat/actions/CombatActionsModule.h"
#include "combat/engine/CombatEngineModule.h"
#include "competitions/CompetitionsModule.h"
#include "framework/FrameworkModule.h"
#include "minigames/MinigamesModule.h"
#include "model/ModelModule.h"
#include "model/clock/WorldTimeManager.h"
#include "services/Services.h"
#include "services/ServicesModule.h"
#include "village/VillageModule.h"
#include "widgets/WidgetsModule.h"

namespace gf {
namespace {

void RegisterModules() {
    RegisterFrameworkModule();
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

void WireModel() {
    // Install is given a bare pointer, so the presenter is static and outlives this call.
    static ScreenPresenter presenter;
    Presenter::Install(&presenter);
    // Instance is looked up at each reading of the clock, not here, so the manager may be created
    // or replaced after the wiring.
    Services::Current().trustedClock = [] { return WorldTimeManager::Instance->TimestampNow(); };
}

}  // namespace

void WireGame() {
    RegisterModules();
    WireModel();
}

}  // namespace gf
