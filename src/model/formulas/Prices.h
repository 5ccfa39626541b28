#pragma once

#include <cstdint>
#include <optional>

#include "model/records/AuctionItem.h"
#include "model/records/RewardInfo.h"

namespace gf {

struct Static_Shop_t;

// Prices and rewards, discounts included.
namespace GameFunction {

int GetArchitectureUpLevelRealPrice(int price);
int GetMakeSlingshotRealPrice(int price);
// What buying `groupCount` of a shop offer at once costs, discount included.
int64_t GetShopPrice(const Static_Shop_t& entry, int groupCount);
int GetFeedEfficiencyRealExp(int exp);
// Draws a new price on every call unless the item is the player's own.
int GetAuctionDealPrice(const AuctionItem& item);
int64_t GetOpenPvpRewardBoxByDiamond(int64_t remainingSeconds);
// The feed doubles `multiple` times. None for an unknown realm.
std::optional<RewardInfo> GetDispatchReward(int dispatchID, int multiple);
int GetAdsGoldReward();
int GetAdsDiamondReward();
int GetAdsBuildPropsReward();
int GetAdsFeedPropsReward();

}  // namespace GameFunction

}  // namespace gf
