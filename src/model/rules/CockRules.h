#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/ResultCode.h"
#include "model/records/CockInfo.h"

namespace gf {

namespace Constant {

// Strengthening adds no talents beyond this many.
inline constexpr int CockTalentNumber = 6;

}  // namespace Constant

// The rule book's operations on roosters: catching one in, rolling one, slots, locks, sales and talents.
namespace ApiHelper {

// As a `growProperty` argument: roll the growth values instead of fixing them.
inline constexpr int kRollGrowth = -1;
// Rolls a rooster of the species and adds it to the roster, full or not. Answers its UID.
void ReceiveCatchCock(int cockID, int maxGrowingCount, GainCockPath gainPath, CockKindType cockKindType,
                      int growProperty, const ResultCallback<int64_t>& callback = {});
// Rolls a rooster with `maxGrowingCount` properties at full growth; none for an unknown species or level.
std::optional<CockInfo> BornCock(int cockID, int maxGrowingCount, int catchLevel, int growProperty);
bool IsCockDispatch(int64_t cockUID);
bool IsCockTrain(int64_t cockUID);
bool IsCockMating(int64_t cockUID);
bool IsCockOnGameLevel(int64_t cockUID);
// The stage key that the rooster rests on, or 0.
int GetCockLockedOnGameLevel(int64_t cockUID);
// The UID of the rooster that rests on the level, or 0.
int64_t GetCockLockedByGameLevel(int gropID, int levelID);
// A rooster that the player does not own counts as locked.
bool IsCockLocked(int64_t cockUID);
void LockCock(int64_t cockUID, bool isLocked, const ResultCallback<>& callback = {});
// Ignores the lock: ask GameFunction::IsCockCanSell first.
void SellCock(int64_t cockUId, const ResultCallback<>& callback = {});
bool IsIncludeTalent(const std::vector<CockTalentInfo>& talents, const std::string& talentID);

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
void GainNewTalent(CockInfo* cockInfo);

}  // namespace ApiHelper

}  // namespace gf
