/*
 * Puts the component classes of the catching minigame into the engine's registry, one Register
 * call for each class. Dialogs, field carriers and sling parts go in alike, and so do the small
 * cards that live inside a dialog, such as EggItem and UnlockCockItem.
 */
#include "minigames/catching/CatchingModule.h"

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

namespace gf {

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
    // The two egg cards are registered under their concrete classes. Their shared base, EggCard,
    // is not registered itself, so a new kind of card needs a line of its own here.
    Register<UpLvUnLockCockItem>();
    Register<CatchUnlockCockDialog>();
    Register<UnlockCockItem>();
    Register<PrayDialog>();
    Register<EggItem>();
    Register<EntryCatchDialog>();
    Register<CatchEnergyNotEnoughDialog>();
}

}  // namespace gf
