#include "competitions/CompetitionsModule.h"

#include "competitions/auction/AuctionClasses.h"
#include "competitions/beauty/BeautyClasses.h"
#include "competitions/lottery/LotteryClasses.h"
#include "competitions/pvp/PvpClasses.h"

namespace gf {

void RegisterCompetitionsModule() {
    RegisterAuctionClasses();
    RegisterBeautyClasses();
    RegisterPvpClasses();
    RegisterLotteryClasses();
}

}  // namespace gf
