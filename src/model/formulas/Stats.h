#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/records/CockInfo.h"

namespace gf {

// The formulas of stats and fight power that every screen and the rule book must agree on.
// Quality numbers run backwards: 9 is the best, 15 the worst.
namespace GameFunction {

inline constexpr int kGrowthPerQuality = 30;
// One stat: `growth` percent of the base, and 5 percent more for each level above 1.
int GetCockProperty(int cockID, float growth, int baseValue, int level);
int GetCockGrowingScore(const CockInfo& cock);
// Each step of quality above the worst is worth kGrowthPerQuality.
float GetCockGrowValueCorrection(int growValue, int quality);
// The most growth that any rooster can reach on a property.
float GetCockMaxGrowth();
// The growth score that the assistant of a rooster of this generation and quality needs.
int GetRequireGrowScoreByMating(int childIndex, int quality);
int GetCockBaseFightPower(float hp, float attack, float defense, float momentum,
                          const std::vector<CockTalentInfo>& talents);
// 0 for a rooster that the player does not own.
int GetMyCockFightPower(int64_t cockUID);
// The growth at which the species' attack makes up a quarter of `fightPower`.
float GetCockQualificationsByFightPower(float fightPower, int cockID, int level);
std::optional<CockInfo> CreateEnemyCock(int groupID, int levelID);

// They walk their tables on every call.

float GetAddFightPowerBySample();
bool IsAtlasTaskComplete(int cockID);
int GetAddFightPowerByAchievement();
int GetArchitectureUplevelDiscountByAchievement();
int GetMakeSlingShotDiscountByAchievement();
int GetFeedExpEfficiencyByAchievement();

}  // namespace GameFunction

}  // namespace gf
