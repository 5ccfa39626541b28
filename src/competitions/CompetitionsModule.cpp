#include "competitions/CompetitionsModule.h"

#include "competitions/auction/Auction.h"
#include "competitions/beauty/Beauty.h"
#include "competitions/lottery/Lottery.h"
#include "competitions/pvp/Pvp.h"

namespace gf {

void RegisterCompetitionsModule() {
    RegisterAuction();
    RegisterBeauty();
    RegisterPvp();
    RegisterLottery();
}

}  // namespace gf
