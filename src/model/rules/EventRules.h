#pragma once

#include <cstdint>
#include <string>

#include "model/ResultCode.h"

namespace gf {

// The rule book's lottery, redeem codes, nickname, tile game and weather.
namespace ApiHelper {

void UpdateLotteryRollNumber(int number);
// Opens a draw, which EndLottery books or AbortLottery gives up. Until then further draws are silently refused.
void StartLottery(const ResultCallback<>& callback = {});
void EndLottery(int rewardType);
void AbortLottery();
void CommitLotteryRewardAddress(const ResultCallback<>& callback = {});
void StartRedeemCode(const std::string& giftTypes, const std::string& giftCounts,
                     const ResultCallback<>& callback = {});
void SetUserNickName(const std::string& nickName, const ResultCallback<>& callback = {});
void StartPlaySheep(const ResultCallback<>& callback = {});
// Answers the UID of the prize rooster.
void PassLevelSheep(const ResultCallback<int64_t>& callback = {});
void ChangeWeather(const ResultCallback<>& callback = {});

}  // namespace ApiHelper

}  // namespace gf
