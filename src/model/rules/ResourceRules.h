#pragma once

#include <cstdint>
#include <vector>

#include "model/ResultCode.h"

namespace gf {

// The rule book's operations on resources: gold, diamonds, stamina, items, experience and the gift box.
namespace ApiHelper {

// In a reward list, this type stands for a rooster; its count is then the species id.
inline constexpr int kCockRewardType = 999;

// `isShowTip` opens the get-more-resources dialog when the player is short.

bool GoldIsEnough(int64_t gold, bool isShowTip);
void UpdateGold(int64_t gold, const ResultCallback<>& callback = {});
bool DiamondIsEnough(int64_t diamond, bool isShowTip);
void UpdateDiamond(int64_t diamond, const ResultCallback<>& callback = {});
bool PhysicalIsEnough(int64_t physical);
void UpdatePhysicalPower(int64_t physical, const ResultCallback<>& callback = {});
// Unlike the other checks this takes the amount needed, not a signed change, and knows no gold or diamonds.
bool PropsIsEnough(int propsID, int64_t count, bool isShowTip);
void UpdateProps(int propsID, int count, const ResultCallback<>& callback = {});
void AddUserExp(int addExp, const ResultCallback<>& callback = {});
// Pays the gift box: money for `type` 0, else materials. Answers item ids, counts and a bonus species or 0.
void ReceiveAdsReward(int type,
                      const ResultCallback<const std::vector<int>&, const std::vector<int>&, int>& callback = {});

}  // namespace ApiHelper

}  // namespace gf
