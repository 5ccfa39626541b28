/*
 * Registers the component classes of the auction, beauty, PvP and lottery features, so that
 * layouts can refer to them. RegisterCompetitionsModule is the one entry point and runs a private
 * helper for each feature. It has to run before a layout that uses these classes is loaded.
 */
#include "competitions/CompetitionsModule.h"

#include "competitions/auction/AuctionAddCockDialog.h"
#include "competitions/auction/AuctionCard.h"
#include "competitions/auction/AuctionDialog.h"
#include "competitions/auction/AuctionGuidePlayer.h"
#include "competitions/auction/AuctionPlayer.h"
#include "competitions/auction/AuctionPropsDialog.h"
#include "competitions/auction/AuctionResultDialog.h"
#include "competitions/auction/AuctionRoundTip.h"
#include "competitions/auction/AuctionSelectDialog.h"
#include "competitions/auction/AuctionSelectItem.h"
#include "competitions/auction/AuctionTypeDialog.h"
#include "competitions/auction/StatuePuzzle.h"
#include "competitions/beauty/BeautyCockItem.h"
#include "competitions/beauty/BeautyDialog.h"
#include "competitions/beauty/BeautyEnterDialog.h"
#include "competitions/beauty/BeautyResultDialog.h"
#include "competitions/beauty/TintGroup.h"
#include "competitions/lottery/GashaphonDialog.h"
#include "competitions/lottery/LotteryDialog.h"
#include "competitions/lottery/LotteryTipDialog.h"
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
namespace {

// A class that a layout names must be added here as well as included above, since including its
// header registers nothing. Internal linkage keeps this function apart from the one of the same
// name in auction/Auction.h; including that header here would make the unqualified call below
// ambiguous.
void RegisterAuction() {
    Register<AuctionAddCockDialog>();
    Register<AuctionCard>();
    Register<AuctionDialog>();
    Register<AuctionGuidePlayer>();
    Register<AuctionPlayer>();
    Register<AuctionPropsDialog>();
    Register<AuctionResultDialog>();
    Register<AuctionRoundTip>();
    Register<AuctionSelectDialog>();
    Register<AuctionSelectItem>();
    Register<AuctionTypeDialog>();
    Register<StatuePuzzle>();
}

void RegisterBeauty() {
    Register<BeautyCockItem>();
    Register<BeautyDialog>();
    Register<BeautyEnterDialog>();
    Register<BeautyResultDialog>();
    Register<TintGroup>();
}

// Some of these classes, such as UnlockingDialog and PvpPropagandaDialog, have no header of their
// own name among the includes; look for them in the grouped headers, ChestDialogs.h and
// PvpNotices.h.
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

void RegisterLottery() {
    Register<GashaphonDialog>();
    Register<LotteryDialog>();
    Register<LotteryTipDialog>();
}

}  // namespace

// Registration by explicit call does not rely on static initialisers, which a linker may drop from
// a static library when nothing else refers to their object file.
void RegisterCompetitionsModule() {
    RegisterAuction();
    RegisterBeauty();
    RegisterPvp();
    RegisterLottery();
}

}  // namespace gf
