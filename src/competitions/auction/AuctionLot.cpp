/*
 * Works out a lot's prices, species and pictures from its record and the rooster table, and keeps
 * no state. The species lookup rests on RoosterOf, because the player's own rooster is listed by
 * its roster id.
 */
#include "competitions/auction/AuctionLot.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/player/UserModel.h"
#include "model/records/AuctionItem.h"
#include "model/records/CockInfo.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/CockCard.h"
#include "widgets/Display.h"

namespace gf::AuctionLot {
namespace {

constexpr float kOpeningShare = 0.2f;
constexpr int kStepPercent = 20;

bool IsOwnRooster(const AuctionItem& lot) {
    return lot.isSelf && lot.type == AuctionType::Cock;
}

}  // namespace

// Rounds down: a price of 1004 gives 200.8 and opens at 200.
int OpeningPrice(const AuctionItem& lot) {
    return static_cast<int>(static_cast<float>(lot.price) * kOpeningShare);
}

// Multiplies before dividing, since 20 / 100 alone is 0 in integers. A price below 5 gives a step
// of 0.
int BidStep(const AuctionItem& lot) {
    return lot.price * kStepPercent / 100;
}

// The roster's record comes before the copy in the lot. The caller does not own the pointer.
const CockInfo* RoosterOf(const AuctionItem& lot) {
    if (IsOwnRooster(lot)) {
        if (const auto owned = UserModel::Instance().FindCock(lot.id)) return owned.get();
    }
    return lot.cockInfo.get();
}

// For any lot but the player's own rooster, `id` already is the species. Returns 0 when that
// rooster has no record.
int SpeciesOf(const AuctionItem& lot) {
    if (!IsOwnRooster(lot)) return static_cast<int>(lot.id);
    const CockInfo* rooster = RoosterOf(lot);
    return rooster ? rooster->ID : 0;
}

void ShowStatue(int cockID, int variant, Image& image) {
    if (const auto* species = StaticDataInterface::Cocks.GetCock(cockID))
        Display::ShowPicture(fmt::format("CockStatue/{}_{}", species->StatueImage, variant), &image);
}

void Show(AuctionType type, int cockID, Image& rooster, Image& statue, Text* name) {
    const bool isStatue = type == AuctionType::Statue;
    rooster.SetActive(!isStatue);
    statue.SetActive(isStatue);
    if (!isStatue) return GameFunction::SetCockInfo(cockID, nullptr, &rooster, name);

    ShowStatue(cockID, kGenuine, statue);
    const auto* species = StaticDataInterface::Cocks.GetCock(cockID);
    if (name && species) name->SetText(species->Name + "雕像");
}

}  // namespace gf::AuctionLot
