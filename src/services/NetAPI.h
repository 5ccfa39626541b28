#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/data/JsonForm.h"
#include "services/LineUp.h"

// The operations of the game server. Each ends in exactly one of its two callbacks, as NetManager describes. None
// retries, and none shows anything.
//
// A server may say anything, so a reply reaches `success` only when every number in it is in range and every id
// names a row of the tables; otherwise it is refused whole and nothing of it is used.
namespace gf::NetAPI {

enum class Fault {
    // No usable answer came: no connection, a time-out, an HTTP error or a redirect, a reply too long or not JSON.
    Unreachable,
    // The server's own refusal: a "code" other than 0.
    Refused,
    // An answer that breaks the limits or names what the tables do not know.
    Malformed,
};

using Failure = std::function<void(Fault)>;

// Items in one gift, and of one item in it.
inline constexpr size_t kMostGiftEntries = 32;
inline constexpr int kLargestGiftCount = 1'000'000;
// The item id that stands for a rooster, whose count is then its species.
inline constexpr int kRoosterGift = 999;

// Answers a ";" list of item ids and one of their counts: 1 to kMostGiftEntries, each a known item with a count
// from 1 to kLargestGiftCount, or kRoosterGift with a known species.
void RequestGiftCode(const std::string& giftCode,
                     std::function<void(const std::string& propType, const std::string& propParameter)> success = {},
                     Failure fail = {});

// `lotteryCount` numbers the draw from 1. A `rewardType` above 0 is a real prize; one that is no integer is refused.
void Lottery(int lotteryCount, std::function<void(int rewardType)> success = {}, Failure fail = {});
// Where to send a real prize.
void CommitAddress(const std::string& name, const std::string& phone, const std::string& qqNum,
                   const std::string& address, std::function<void()> success = {}, Failure fail = {});

void LoadConfig(std::function<void(const Json& config)> success = {}, Failure fail = {});
// The player's feedback.
void commitIssue(const std::string& content, std::function<void()> success = {}, Failure fail = {});

// With no usable opponent, succeeds with 0, an empty name and no line-up. A score below 0, a name of more than
// kLongestName bytes or a line-up of more than kMostOpponents is refused.
inline constexpr size_t kLongestName = 64;
inline constexpr size_t kMostOpponents = 8;
void StartMatch(
    const std::string& userID, std::int64_t pvpScore, std::int64_t fightPower, const std::string& name,
    const LineUp& myCocks,
    std::function<void(int score, const std::string& name, const std::optional<LineUp>& cocks)> success = {},
    Failure fail = {});

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
void UploadResult(const std::string& userID, bool isWin, std::function<void(int changeScore, int score)> success = {},
                  Failure fail = {});
void LoadPVPData(const std::string& userID, std::function<void(int score)> success = {}, Failure fail = {});

}  // namespace gf::NetAPI
