#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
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
// Takes the rule book's answer to a claim, and presents the reward if it was paid.
void ShowReward(int code, const RewardInfo& reward);

}  // namespace PvpDisplay
}  // namespace gf
