/*
 * Answers which slingshots each workshop level adds, parsing the list text of UnlockSlingID anew
 * at each call. The key is that whole text and not a single id, so two levels with the same text
 * make loading fail.
 */
#include "tables/economy/StaticProductionTable.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "framework/util/Utils.h"

namespace gf {

StaticProductionTable::StaticProductionTable()
    : KeyedTable("ProductionTable.csv", "UnlockSlingID", &Row::UnlockSlingID) {}
void Static_ProductionTable_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Level, UnlockSlingID, CostGold, CostProps, CostPropsCount);
}

namespace {

// What GetMaxSling answers for an unknown level or an empty list.
constexpr int kFirstSlingId = 9001;

std::vector<int> SlingsOf(const Static_ProductionTable_t& row) {
    return Utils::ParseList<int>(row.UnlockSlingID);
}

}  // namespace

std::vector<std::pair<std::string, int>> StaticProductionTable::GetAllInfo() const {
    std::vector<std::pair<std::string, int>> levels;
    for (const Row& row : mDatas) {
        // A row of Level 3 that lists two ids gives two pairs, both with 3.
        for (int sling : SlingsOf(row)) levels.emplace_back(std::to_string(sling), row.Level);
    }
    return levels;
}

std::vector<int> StaticProductionTable::GetAllSling() const {
    std::vector<int> slings;
    for (const Row& row : mDatas) Utils::ParseStrings(row.UnlockSlingID, slings);
    return slings;
}

bool StaticProductionTable::IsUnlocked(int slingID, int level) const {
    // Looks through all rows up to the level, since a row lists just what its own level adds.
    return First([&](const Row& row) { return row.Level <= level && std::ranges::count(SlingsOf(row), slingID) > 0; });
}

int StaticProductionTable::GetMaxSling(int level) const {
    const Row* row = GetDataByLevel(level);
    return row && !row->UnlockSlingID.empty() ? SlingsOf(*row).back() : kFirstSlingId;
}

}  // namespace gf
