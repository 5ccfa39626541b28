/*
 * Registers the auction's components, from the dialogs down to the cards, seats and statue puzzle,
 * with the scene registry through one call.
 */
#include "competitions/auction/Auction.h"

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
#include "engine/scene/Registry.h"

namespace gf {

// Has external linkage, unlike a function of this name in an unnamed namespace. A new auction
// component that a layout uses needs its own line here, and the call must come before that layout
// loads.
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

}  // namespace gf
