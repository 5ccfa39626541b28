// Prices and reward amounts.

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/Constant.h"
#include "framework/util/RandomHelper.h"
#include "model/formulas/Prices.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/AuctionItem.h"
#include "model/records/Lookup.h"
#include "model/records/RewardInfo.h"
#include "tables/StaticConfig.h"
#include "tables/care/StaticDispatch.h"
#include "tables/economy/StaticGoldHelper.h"
#include "tables/economy/StaticShop.h"
#include "tables/roosters/StaticCock.h"

namespace gf {
namespace {

// Applies to the player's own roosters and statues alike, and makes their price fixed where other
// lots get a random one.
constexpr int kOwnLotPriceFactor = 8;
constexpr int kStatueSurcharge = 1000;

constexpr int kSmallFeedID = 2101;
constexpr int kMediumFeedID = 2102;
constexpr int kLargeFeedID = 2103;
constexpr int kMediumFeedWorth = 100;
constexpr int kLargeFeedWorth = 10000;
// Keeps the shift within 64 bits; no expedition comes near it.
constexpr int kMaxFeedDoublings = 31;

// A negative percentage lowers the value. The product is taken in 64 bits so it cannot overflow,
// and the division cuts towards zero: 99 at -10 percent loses 9, not 9.9, and gives 90.
int AddPercent(int value, int percent) {
    return static_cast<int>(value + int64_t{value} * percent / 100);
}

// Pays in at most two sizes of feed, largest first.
void AddFeed(RewardInfo& reward, int64_t feed) {
    // The count is capped because a feed amount doubled many times can exceed what an int holds
    // even after the division.
    const int large = static_cast<int>(std::min<int64_t>(feed / kLargeFeedWorth, std::numeric_limits<int>::max()));
    const int medium = static_cast<int>(feed % kLargeFeedWorth / kMediumFeedWorth);
    const int small = static_cast<int>(feed % kMediumFeedWorth);
    if (large > 0) reward.AddProps(kLargeFeedID, large);
    if (medium > 0) reward.AddProps(kMediumFeedID, medium);
    // Small feed is dropped once both larger sizes are paid: 12345 gives 1 large and 23 medium and
    // loses 45, while 10045 gives 1 large and 45 small.
    if (small > 0 && (large == 0 || medium == 0)) reward.AddProps(kSmallFeedID, small);
}

// For the player's own rooster the lot's id is a rooster UID, so the species comes from its
// record; for other lots, own statues included, the id is looked up in the species table directly.
// Null when the rooster is not found.
const Static_Cock_t* SpeciesOf(const AuctionItem& item) {
    if (!item.isSelf || item.type != AuctionType::Cock)
        return StaticDataInterface::Cocks.GetCock(static_cast<int>(item.id));
    const auto cock = UserModel::Instance().FindCock(item.id);
    return cock ? cock->GetSpecies() : nullptr;
}

}  // namespace

int GameFunction::GetArchitectureUpLevelRealPrice(int price) {
    return AddPercent(price, GetArchitectureUplevelDiscountByAchievement());
}

int GameFunction::GetMakeSlingshotRealPrice(int price) {
    return AddPercent(price, GetMakeSlingShotDiscountByAchievement());
}

// With no offer for the entry the factor is 1 and the full price stands. The count is multiplied
// in 64 bits before the conversion to float.
int64_t GameFunction::GetShopPrice(const Static_Shop_t& entry, int groupCount) {
    const ShopItemInfo* offer = FindValue(UserModel::Instance().mShopItemInfos, entry.ID);
    // In single precision and rounded once for the whole purchase: a tenth of 30 is 3, where a double would round up
    // to 4, and three at a tenth of 11 cost 4, not 3 x 2.
    const float price = static_cast<float>(int64_t{entry.Price} * groupCount) * (offer ? offer->discount : 1.0f);
    return static_cast<int64_t>(std::ceil(price));
}

int GameFunction::GetFeedEfficiencyRealExp(int exp) {
    return AddPercent(exp, GetFeedExpEfficiencyByAchievement());
}

// Lots of others draw a random factor on each call, so asking twice about one lot can give two
// prices. Own lots are steady: at a species price of 100 a rooster brings 800 and a statue 1800.
// An unknown species or another lot type gives 0.
int GameFunction::GetAuctionDealPrice(const AuctionItem& item) {
    const Static_Cock_t* species = SpeciesOf(item);
    if (!species) return 0;
    switch (item.type) {
        case AuctionType::Cock:
            return species->Price * (item.isSelf ? kOwnLotPriceFactor : RandomHelper::RandomRange(3, 6) * 2);
        case AuctionType::Statue:
            return species->Price * (item.isSelf ? kOwnLotPriceFactor : RandomHelper::RandomRange(6, 11)) +
                   kStatueSurcharge;
        default: return 0;
    }
}

// Rounded down, except that any wait at all costs a diamond.
int64_t GameFunction::GetOpenPvpRewardBoxByDiamond(int64_t remainingSeconds) {
    // A wait that is over is free; this must come before the minimum of one diamond below.
    if (remainingSeconds <= 0) return 0;
    const int64_t secondsPerDiamond = StaticDataInterface::Configs.GetLongDataById("OpenPvpRewardBoxByDiamond");
    // The inner maximum keeps a configured value of 0 from dividing by zero. At 600 seconds per
    // diamond, 1500 seconds cost 2 and 59 seconds cost 1.
    return std::max<int64_t>(remainingSeconds / std::max<int64_t>(secondsPerDiamond, 1), 1);
}

// `multiple` counts doublings and is not a factor: 500 feed at 3 becomes 4000, paid as 40 medium.
// It affects feed only; gold and drawings stay as the table has them. Amounts of zero add no
// entry, and an unknown expedition gives no reward at all, as opposed to an empty one.
std::optional<RewardInfo> GameFunction::GetDispatchReward(int dispatchID, int multiple) {
    const auto* realm = StaticDataInterface::Dispatch.GetDispach(dispatchID);
    if (!realm) return std::nullopt;
    RewardInfo reward;
    if (realm->RewardGold > 0) reward.AddProps(Constant::Gold_ID, realm->RewardGold);
    if (realm->RewardFeed > 0)
        AddFeed(reward, int64_t{realm->RewardFeed} << std::clamp(multiple, 0, kMaxFeedDoublings));
    if (realm->RewardDrawing > 0) reward.AddProps(UserModel::kRandomDrawID, realm->RewardDrawing);
    return reward;
}

// Scales with the player's current level group, unlike the other ad rewards, which are flat
// configured amounts.
int GameFunction::GetAdsGoldReward() {
    return StaticDataInterface::GoldHelper.GetGold(UserModel::Instance().mGameGroupID) *
           StaticDataInterface::Configs.GetIntDataById("AdsAddGold");
}

int GameFunction::GetAdsDiamondReward() {
    return StaticDataInterface::Configs.GetIntDataById("AdsAddDiamond");
}

int GameFunction::GetAdsBuildPropsReward() {
    return StaticDataInterface::Configs.GetIntDataById("AdsPropsCount");
}

int GameFunction::GetAdsFeedPropsReward() {
    return StaticDataInterface::Configs.GetIntDataById("AdsLevelPropCount");
}

}  // namespace gf
