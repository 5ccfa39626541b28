/*
 * Answers questions about campaign progress by scanning the rows of Gamelevel.csv from first to
 * last. A level is identified by chapter and number together, which `StageKeyOf` merges into one
 * comparable key. The two expedition counts stop at the first row that satisfies them, so they
 * rely on rows that stand in playing order.
 */
#include "tables/campaign/StaticGamelevel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"

namespace gf {

StaticGamelevel::StaticGamelevel() : Table("Gamelevel.csv") {}
void Static_Gamelevel_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, GroupID, LevelID, Name, PointIndex, OpenModule, UnLockDes, CostPhysical, Cocks, Grow, CocksLevel,
              AIDifficulty, Talent1, Talent1Level, Talent2, Talent2Level, Talent3, Talent3Level, Talent4, Talent4Level,
              Talent5, Talent5Level, Talent6, Talent6Level, RewardGold, RewardProps, RewardPropsCount, DropProbability,
              FirstDrop, FirstDropCount, DispatchFeedDouble, Remark, Version);
}

namespace {

int StageKeyOf(const Static_Gamelevel_t& row) {
    return StageKey(row.GroupID, row.LevelID);
}

}  // namespace

std::vector<int> StaticGamelevel::GetAllGroupIDs() const {
    std::vector<int> chapters;
    for (const Row& row : mDatas) {
        // Keeps one entry a chapter, in order of first appearance, even if its rows are not
        // adjacent.
        if (std::ranges::find(chapters, row.GroupID) == chapters.end()) chapters.push_back(row.GroupID);
    }
    return chapters;
}

std::vector<int> StaticGamelevel::GetAllLevelIDs(int groupID) const {
    return Column(&Row::LevelID, Equals(&Row::GroupID, groupID));
}

const Static_Gamelevel_t* StaticGamelevel::GetGameLevel(int groupId, int levelID) const {
    if (mDatas.empty()) {
        Log::Warn("{} has no levels", GetFileName());
        return nullptr;
    }
    // Relies on the last row belonging to the highest chapter. This test comes first, so `levelID`
    // plays no part beyond that chapter.
    if (mDatas.back().GroupID < groupId) return &mDatas.back();
    return First([&](const Row& row) { return row.GroupID == groupId && row.LevelID == levelID; });
}

bool StaticGamelevel::IsGroupLastLevel(int groupID, int levelID) const {
    // Compares numbers, not row positions; a chapter without rows also answers true.
    return !First([&](const Row& row) { return row.GroupID == groupID && row.LevelID > levelID; });
}

int StaticGamelevel::GetUnlockModuelLevel(OpenModuleType moduleType) const {
    const Row* row = First(Equals(&Row::OpenModule, Code(moduleType)));
    return row ? StageKeyOf(*row) : 0;
}

std::string StaticGamelevel::GetUnlockModuelName(OpenModuleType moduleType) const {
    const Row* row = First(Equals(&Row::OpenModule, Code(moduleType)));
    return row ? row->Name : "";
}

// If a chapter opens the expedition at level 2 and raises it at levels 3 and 5, level 4 gives 2
// and level 5 gives 3.
int StaticGamelevel::GetDispatchRewardMultiple(int group, int level, int dispatchID) const {
    const int opensAt = GetUnlockModuelLevel(OpenModuleType{dispatchID});
    int multiple = 1;
    for (const Row& row : mDatas) {
        if (StageKeyOf(row) < opensAt) continue;
        if (row.DispatchFeedDouble == dispatchID) ++multiple;
        // Tested after the count, so that a raise on the given level itself is included.
        if (StageKeyOf(row) >= StageKey(group, level)) break;
    }
    return multiple;
}

// From level 4, with the next raise at level 6 of the same chapter, it counts 4, 5 and 6 and gives
// 3. A raise on the given level itself gives 1.
int StaticGamelevel::GetDisNextDispatchRewardOfLevel(int group, int level, int dispatchID) const {
    int distance = 0;
    for (const Row& row : mDatas) {
        if (StageKeyOf(row) < StageKey(group, level)) continue;
        ++distance;
        if (row.DispatchFeedDouble == dispatchID) break;
    }
    return distance;
}

}  // namespace gf
