/*
 * Registers the arena's dialogs and items, one call for each class.
 */
#include "competitions/pvp/Pvp.h"

#include "competitions/pvp/ChestDialogs.h"
#include "competitions/pvp/DanRewardDialog.h"
#include "competitions/pvp/PvpAddCockItem.h"
#include "competitions/pvp/PvpAddTicketDialog.h"
#include "competitions/pvp/PvpBoxItem.h"
#include "competitions/pvp/PvpDialog.h"
#include "competitions/pvp/PvpLevelRewardItem.h"
#include "competitions/pvp/PvpNotices.h"
#include "competitions/pvp/PvpWinDialog.h"
#include "engine/scene/Registry.h"

namespace gf {

// ChestDialog has no line of its own, as only the dialogs derived from it are registered. A class
// added for the arena's layouts needs a line here.
void RegisterPvp() {
    Register<PvpDialog>();
    Register<PvpAddCockItem>();
    Register<PvpAddTicketDialog>();
    Register<PvpWinDialog>();
    Register<PvpPropagandaDialog>();
    Register<CockIllustrateDialog>();
    Register<PvpBoxItem>();
    Register<UnlockChestDialog>();
    Register<UnlockingDialog>();
    Register<FullUnlockDialog>();
    Register<TreasureDescriptionDialog>();
    Register<DanRewardDialog>();
    Register<PvpLevelRewardItem>();
}

}  // namespace gf
