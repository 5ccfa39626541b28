/*
 * Puts together the lots of one auction visit in mAuctionItems. InitAuctionItemInfo looks up the
 * house, takes either the guide's fixed pair or random draws weighted by the house's row, and
 * appends the player's own lot last. The draw helpers choose a species and end in MakeLot, which
 * fills in and prices the record.
 */
#include "model/formulas/Prices.h"
#include "model/records/AuctionItem.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "model/rules/GuideCock.h"
#include "model/rules/RuleSupport.h"
#include "model/run/RunningManager.h"
#include "tables/GameEnums.h"
#include "tables/StaticConfig.h"
#include "tables/auction/StaticAuctionShop.h"
#include "tables/roosters/StaticCock.h"

namespace gf {

using namespace rules;

namespace {

// The second lot is a statue on rolls below this.
constexpr int kStatuePercent = 50;

// A statue is made without `cock`, so its cockInfo stays unset.
AuctionItem MakeLot(AuctionType type, int cockID, std::optional<CockInfo> cock = std::nullopt) {
    AuctionItem lot;
    lot.id = cockID;
    lot.type = type;
    lot.count = 1;
    // Priced from type, id and count alone, which must therefore be set first; the rooster's
    // record is attached afterwards.
    lot.price = GameFunction::GetAuctionDealPrice(lot);
    if (cock) lot.cockInfo = std::make_shared<CockInfo>(std::move(*cock));
    return lot;
}

AuctionItem MakeCockLot(int cockID, int growth) {
    return MakeLot(AuctionType::Cock, cockID, ApiHelper::BornCock(cockID, 0, User().mCatchLevel, growth));
}

// Both texts are parsed into lists that pair up by position: values "1;2;3" with weights
// "70;20;10" give 2 in 20 draws of 100.
int DrawByWeights(const std::string& values, const std::string& weights) {
    return RandomHelper::RandomItemByWeights(Utils::ParseList<int>(values), Utils::ParseList<int>(weights));
}

AuctionItem DrawCockLot(const Static_AuctionShop_t& house) {
    const int quality = DrawByWeights(house.CockQuality, house.CockWeights);
    const int heterogeneity = DrawByWeights("0;1;2", house.SpecialWeights);
    return MakeCockLot(RunningManager::CreateAuctionCock(quality, heterogeneity), ApiHelper::kRollGrowth);
}

AuctionItem DrawStatueLot(const Static_AuctionShop_t& house) {
    const int quality = DrawByWeights(house.StatueQuality, house.StatueWeights);
    const auto* species = RandomHelper::RandomItem(StaticDataInterface::Cocks.GetAllSampleCocksByQuality(quality));
    // With no species of that quality the lot keeps the ID 0.
    return MakeLot(AuctionType::Statue, species ? species->ID : 0);
}

}  // namespace

void RunningManager::InitAuctionItemInfo(int acutionID, const std::optional<AuctionItem>& auctionItem,
                                         bool isHasGuide) {
    // Cleared before the lookup, so an unknown auction leaves the list empty, without even the
    // player's lot.
    mAuctionItems.clear();
    const auto* house = StaticDataInterface::AuctionShop.GetAuction(acutionID);
    if (!house) return;

    // The fixed pair needs both the guide flag and an entry for this role; otherwise the lots are
    // drawn.
    if (const auto fixed = isHasGuide ? GuideCock::For(GuideCockRole::AuctionLot) : std::nullopt) {
        mAuctionItems.push_back(MakeCockLot(fixed->cockID, fixed->growth));
        mAuctionItems.push_back(
            MakeLot(AuctionType::Statue, StaticDataInterface::Configs.GetIntDataById("AuctionStatue")));
    } else {
        mAuctionItems.push_back(DrawCockLot(*house));
        // A roll of 49 brings a statue, a roll of 50 a second rooster.
        mAuctionItems.push_back(PercentRoll() < kStatuePercent ? DrawStatueLot(*house) : DrawCockLot(*house));
    }
    if (auctionItem) mAuctionItems.push_back(*auctionItem);
}

int RunningManager::CreateAuctionCock(int quality, int typeIndex) {
    const StaticCock& cocks = StaticDataInterface::Cocks;
    std::vector<int> pool;
    if (typeIndex == Code(Heterogeneity::Heterogeneous)) pool = cocks.GetAuctionHeterogeneousCocksByQuality(quality);
    if (typeIndex == Code(Heterogeneity::God)) pool = cocks.GettAuctionGoldCocksByQuality(quality);
    // Reached both by an index that matches neither special kind and by a special kind that has no
    // rooster of this quality.
    if (pool.empty()) pool = cocks.GetAuctionNormalCocksByQuality(quality);
    return RandomHelper::RandomItem(pool);
}

}  // namespace gf
