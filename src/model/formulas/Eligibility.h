#pragma once

#include <cstdint>
#include <vector>

#include "tables/GameEnums.h"

namespace gf {

// Which roosters may do what, and which modules and levels are open.
namespace GameFunction {

// `selectCocks` holds a picker's slots, with 0 for an empty one.

// Whether the level with this stage key has been won.
bool IsOpenFunction(int stageKey);
bool IsOpenFunction(int groupID, int levelID);
bool IsModuleOpen(OpenModuleType module);
bool IsCockCanSell(int64_t cockUID, bool isShowTip);
// `index` 0 picks the main rooster, 1 its assistant.
bool IsCockCanMating(int64_t cockUID, int index, const std::vector<int64_t>& selectCocks, bool isShowTip);
bool IsCockCanDispatch(int64_t cockUID, const std::vector<int64_t>& selectCocks, bool isShowTip);
bool IsCockCanTrain(int64_t cockUID, bool isShowTip);
bool IsCockCanAuction(int64_t cockUID, const std::vector<int64_t>& selectCocks, bool isShowTip);
bool IsCockCanPvp(int64_t cockUID, int index, const std::vector<int64_t>& selectCocks, bool isShowTip);
bool IsCockCanMecha(int comboCockID, int64_t selectedUID, int64_t cockUID, bool isShowTip);

}  // namespace GameFunction

}  // namespace gf
