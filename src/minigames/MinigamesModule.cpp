/*
 * Passes the component types of four minigames to Register, with one local function for each game.
 * RegisterMinigamesModule is the entry point that runs all four. A new component needs its header
 * included above and a line in its game's function.
 */
#include "minigames/MinigamesModule.h"

#include "engine/scene/Registry.h"
#include "minigames/catching/CatchMainUI.h"
#include "minigames/catching/CatchScene.h"
#include "minigames/catching/dialogs/CacthUpgradeLevelDialog.h"
#include "minigames/catching/dialogs/CatchCockInfoDialog.h"
#include "minigames/catching/dialogs/CatchUnlockCockDialog.h"
#include "minigames/catching/dialogs/EggCards.h"
#include "minigames/catching/dialogs/EntryDialogs.h"
#include "minigames/catching/dialogs/PrayDialog.h"
#include "minigames/catching/field/CatchCockItem.h"
#include "minigames/catching/field/CatchDialog.h"
#include "minigames/catching/field/CatchModelOne.h"
#include "minigames/catching/field/CatchModelTwo.h"
#include "minigames/catching/sling/BulletController.h"
#include "minigames/catching/sling/ShootController.h"
#include "minigames/catching/sling/SlingWidget.h"
#include "minigames/mora/MoraAnim.h"
#include "minigames/mora/MoraDialog.h"
#include "minigames/mora/MoraTipDialog.h"
#include "minigames/smash/SmashEggDialog.h"
#include "minigames/smash/SmashEggTipDialog.h"
#include "minigames/tiles/CardItem.h"
#include "minigames/tiles/CockAndCockDescribeDialog.h"
#include "minigames/tiles/CockAndCockDialog.h"
#include "minigames/tiles/CockGameOverDialog.h"
#include "minigames/tiles/CockPropDialog.h"
#include "minigames/tiles/SlotMgr.h"
#include "minigames/tiles/ToolCockItem.h"

namespace gf {
namespace {

// UpLvUnLockCockItem, UnlockCockItem, EggItem, EntryCatchDialog and CatchEnergyNotEnoughDialog
// have no include of their own name above. They arrive through the other catching headers, so
// check for them before removing an include that looks unused.
void RegisterCatching() {
    Register<CatchScene>();
    Register<CatchMainUI>();
    Register<CatchDialog>();
    Register<CatchModelOne>();
    Register<CatchModelTwo>();
    Register<CatchCockItem>();
    Register<ShootController>();
    Register<BulletController>();
    Register<SlingWidget>();
    Register<CatchCockInfoDialog>();
    Register<CacthUpgradeLevelDialog>();
    Register<UpLvUnLockCockItem>();
    Register<CatchUnlockCockDialog>();
    Register<UnlockCockItem>();
    Register<PrayDialog>();
    Register<EggItem>();
    Register<EntryCatchDialog>();
    Register<CatchEnergyNotEnoughDialog>();
}

// SmashEggItem likewise has no include of its own name, though it is registered as a type in its
// own right beside the dialog.
void RegisterSmashing() {
    Register<SmashEggDialog>();
    Register<SmashEggItem>();
    Register<SmashEggTipDialog>();
}

void RegisterMora() {
    Register<MoraDialog>();
    Register<MoraAnim>();
    Register<MoraTipDialog>();
}

// The pieces of the board, such as CardItem and SlotMgr, are registered one by one like the
// dialogs. Registering CockAndCockDialog does not cover them here.
void RegisterTiles() {
    Register<CockAndCockDialog>();
    Register<CardItem>();
    Register<SlotMgr>();
    Register<ToolCockItem>();
    Register<CockPropDialog>();
    Register<CockGameOverDialog>();
    Register<CockAndCockDescribeDialog>();
}

}  // namespace

// The four calls pass nothing to one another, so a game can be added or taken out as one line here
// together with its function.
void RegisterMinigamesModule() {
    RegisterCatching();
    RegisterSmashing();
    RegisterMora();
    RegisterTiles();
}

}  // namespace gf
