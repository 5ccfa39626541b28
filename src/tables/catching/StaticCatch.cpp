/*
 * Answers which eggs the catching ground offers at a level and when the next ones come. The egg
 * ids are kept as text in each row and parsed anew at each query, so an empty cell marks a level
 * that unlocks nothing.
 */
#include "tables/catching/StaticCatch.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "framework/util/Utils.h"
#include "tables/frame/StrictNumber.h"

namespace gf {

StaticCatch::StaticCatch() : KeyedTable("Catch.csv", "Level", &Row::Level) {}
void Static_Catch_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Level, UnlockEggID, Generation, MaxLevel, CostGold, PropsID, PropsCount, ComboCockPropProbability,
              Remark, Version);
}

std::vector<int> StaticCatch::GetCatchEggs(int level) const {
    std::vector<int> eggs;
    for (const Row& row : mDatas) {
        if (row.Level <= level) Utils::ParseStrings(row.UnlockEggID, eggs);
    }
    return eggs;
}

int StaticCatch::GetCatchLevelByEggID(int eggID) const {
    // When several levels list the egg, the first row in the file wins, not the lowest level.
    const Row* unlocking =
        First([&](const Row& row) { return std::ranges::count(Utils::ParseList<int>(row.UnlockEggID), eggID) > 0; });
    return unlocking ? unlocking->Level : 0;
}

int StaticCatch::GetUnLockNextLevel(int level) const {
    const std::vector<int> ahead =
        Column(&Row::Level, [&](const Row& row) { return row.Level > level && !row.UnlockEggID.empty(); });
    // Taking the minimum makes the result independent of row order. With eggs at levels 5 and 8,
    // level 3 gives 5, and `GetNextLevelDistance` then gives 2.
    return ahead.empty() ? -1 : std::ranges::min(ahead);
}

int StaticCatch::GetNextLevelDistance(int level) const {
    const int next = GetUnLockNextLevel(level);
    return next < 0 ? -1 : next - level;
}

bool StaticCatch::JudgeUnlockCock(int currentLv) const {
    const Row* row = Find(currentLv);
    return row && !row->UnlockEggID.empty();
}

int StaticCatch::GetEggIDByLv(int currentLv) const {
    const Row* row = Find(currentLv);
    // The whole cell must be one number, so an empty cell or a list of several eggs fails to parse
    // and falls back to -1, as a missing level does.
    return row ? ParseStrictNumber<int>(row->UnlockEggID).value_or(-1) : -1;
}

}  // namespace gf
