/*
 * Fills the badges for the rooster and statue qualities of one house, read from the shop table.
 * The house id also picks the grade sprite and decides whether the first statue badge is in use.
 */
#include "competitions/auction/AuctionPropsDialog.h"

#include <span>

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "framework/util/Utils.h"
#include "tables/GameEnums.h"
#include "tables/auction/StaticAuctionShop.h"
#include "widgets/CockCard.h"

namespace gf {
namespace {

constexpr int kFinestHouse = 3;

// Stops at the shorter of the two lists; spare badges keep the look they had.
void ShowQualities(const std::string& list, std::span<const Ref<Image>> badges) {
    const auto qualities = Utils::ParseList<int>(list);
    for (size_t i = 0; i < std::min(qualities.size(), badges.size()); ++i)
        GameFunction::SetCockQuality(qualities[i], badges[i]);
}

}  // namespace

void AuctionPropsDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, Grade, Grades, CockImages, StatueImages, group);
}

void AuctionPropsDialog::Start() {
    const int auctionID = GetParameter<int>("auctionID");
    const bool isFinest = auctionID == kFinestHouse;
    // Set before the lookup, so the group is right even for an unknown house.
    group->SetAlpha(isFinest ? 1.0f : 0.0f);
    const auto* house = StaticDataInterface::AuctionShop.GetAuction(auctionID);
    if (!house) return;

    Grade->SetSprite(Grades.at(auctionID - 1));
    ShowQualities(house->CockQuality, CockImages);
    // Other houses skip the hidden first badge, so their first quality lands on StatueImages[1].
    ShowQualities(house->StatueQuality, std::span(StatueImages).subspan(isFinest ? 0 : 1));
}

}  // namespace gf
