#include "competitions/CompetitionsModule.h"

#include "competitions/auction/AuctionClasses.h"
#include "competitions/beauty/BeautyClasses.h"
#include "engine/scene/Registry.h"

namespace gf {

void RegisterCompetitionsModule() {
    RegisterAuctionClasses();
    RegisterBeautyClasses();
    // One line a class, by feature.
}

}  // namespace gf
