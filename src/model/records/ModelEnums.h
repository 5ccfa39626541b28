#pragma once

#include <array>

#include "tables/GameEnums.h"

// The numbers of these enumerations are stored in saves: never renumber them.
namespace gf {

inline constexpr std::array kCockProperties = {CockPropertyType::Attack, CockPropertyType::Defense,
                                               CockPropertyType::Hp, CockPropertyType::Momentum};

// Wild roosters come from the first catching mode and cannot lead a breeding; Combo marks a mecha rooster.
enum class CockKindType { None = 0, Wild = 1, Combo = 2 };

// How a rooster joins the roster, which decides the tasks that its arrival counts for.
enum class GainCockPath { None = 0, Catch = 1, Mating = 2, Auction = 3, Active = 4, Pvp = 7, Combo = 8 };

enum class TaskStatus { Pending = 0, Complete = 1, ReceiveReward = 2 };
enum class PvpRewardBoxStatus { Locking = 0, Unlocking = 1, Unlocked = 2 };
enum class AuctionType { None = 0, Cock = 1, Statue = 2, Props = 3 };
enum class AdsBoxStatus { Appear = 0, Hide = 1 };
enum class BattleType { Pve = 0, Pvp = 1 };
enum class CatchProgressType { None = 0, Playing = 1, Pause = 2, End = 3 };

}  // namespace gf
