#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/data/JsonForm.h"
#include "services/LineUp.h"

// The operations of the game server. Each ends in exactly one of its two callbacks, as NetManager describes; `fail`
// stands for a refusal and for a broken connection alike. None retries, and none shows anything.
namespace gf::NetAPI {

using Failure = std::function<void()>;

// Answers a ";" list of item ids and one of their counts. Item 999 is a rooster, and its count the species.
void RequestGiftCode(const std::string& giftCode,
                     std::function<void(const std::string& propType, const std::string& propParameter)> success = {},
                     Failure fail = {});

// `lotteryCount` numbers the draw from 1. A `rewardType` above 0 is a real prize.
void Lottery(int lotteryCount, std::function<void(int rewardType)> success = {}, Failure fail = {});
// Where to send a real prize.
void CommitAddress(const std::string& name, const std::string& phone, const std::string& qqNum,
                   const std::string& address, std::function<void()> success = {}, Failure fail = {});

void LoadConfig(std::function<void(const Json& config)> success = {}, Failure fail = {});
// The player's feedback.
void commitIssue(const std::string& content, std::function<void()> success = {}, Failure fail = {});

// With no usable opponent, succeeds with 0, an empty name and no line-up.
void StartMatch(
    const std::string& userID, std::int64_t pvpScore, std::int64_t fightPower, const std::string& name,
    const LineUp& myCocks,
    std::function<void(int score, const std::string& name, const std::optional<LineUp>& cocks)> success = {},
    Failure fail = {});
void LoadPVPData(const std::string& userID, std::function<void(int score)> success = {}, Failure fail = {});
void UploadResult(const std::string& userID, bool isWin, std::function<void(int changeScore, int score)> success = {},
                  Failure fail = {});

}  // namespace gf::NetAPI
