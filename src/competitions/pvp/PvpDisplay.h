#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "model/ResultCode.h"
#include "model/records/RewardInfo.h"

namespace gf {

class Image;
class Node;

// The last digit of a rank's id; PvpTier gives the rest.
constexpr int PvpStars(int pvpLevelID) {
    return pvpLevelID % 10;
}

// What the arena's screens show alike.
namespace PvpDisplay {

bool HasAllTickets();
// "held/maximum"
std::string TicketText();

// The badge of the rank's tier, at its native size.
void ShowBadge(int rank, Image& badge);
// Shows the first `count` marks and hides the rest.
void ShowFirst(const std::vector<Ref<Node>>& marks, int64_t count);
// Runs `pay`, a claim that answers with the reward it paid, and presents the reward, if paid, with its gains.
void PayAndShowReward(const std::function<void(const ResultCallback<const RewardInfo&>&)>& pay);

}  // namespace PvpDisplay
}  // namespace gf
