/*
 * Maps an endless run of positions to items: the first pass is read once from firstItems, and
 * later positions cycle through loopItems. GetSequence builds both lists at the first lookup and
 * keeps them in mSequence until DeInit, which loading and SetRows also call. GetProp answers for
 * one position, while CountProps totals a whole run by arithmetic on the cycle.
 */
#include "tables/prizes/StaticDrawLoop.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"

namespace gf {

StaticDrawLoop::StaticDrawLoop() : KeyedTable("DrawLoop.csv", "Id", &Row::Id) {}
void Static_DrawLoop_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Id, propId);
}

namespace {

// Ids below it form the first pass, ids above it the repeating part.
constexpr int kLoopDivider = 1000;

// Appending new items at the end keeps the tally in order of first appearance.
void Tally(std::vector<DrawnProps>& tally, int propId, int64_t count) {
    const auto found = std::ranges::find(tally, propId, &DrawnProps::propId);
    found == tally.end() ? tally.push_back({propId, count}) : void(found->count += count);
}

}  // namespace

void StaticDrawLoop::DeInit() {
    KeyedTable::DeInit();
    mSequence.reset();
}

int StaticDrawLoop::GetNormalNumber() const {
    return GetSequence().firstPass;
}

std::vector<int> StaticDrawLoop::GetLooNumber() const {
    return Column(&Row::Id, [](const Row& row) { return row.Id > kLoopDivider; });
}

int StaticDrawLoop::GetProp(int index) const {
    const Sequence& sequence = GetSequence();
    int prop = 0;
    if (index <= sequence.firstPass) {
        // A position below 1 has no place in firstItems, so the table is asked for that id.
        prop = index >= 1 ? sequence.firstItems[index - 1] : FindProp(index);
    } else if (!sequence.loopItems.empty()) {
        // With a first pass of 20 and 5 loop items, position 21 takes index 0, 25 takes 4 and 26
        // takes 0 again.
        prop = sequence.loopItems[(index - sequence.firstPass - 1) % sequence.loopItems.size()];
    }
    if (prop == 0) Log::Warn("{} has no item for position {}", GetFileName(), index);
    return prop;
}

std::vector<DrawnProps> StaticDrawLoop::CountProps(int64_t index, int64_t count) const {
    const Sequence& sequence = GetSequence();
    std::vector<DrawnProps> tally;
    for (; count > 0 && index <= sequence.firstPass; ++index, --count)
        Tally(tally, GetProp(static_cast<int>(index)), 1);
    if (count <= 0) return tally;

    const auto length = static_cast<int64_t>(sequence.loopItems.size());
    if (length == 0) {
        Log::Warn("{} has no item for positions {} and on", GetFileName(), index);
        // Item 0 stands for positions without an item, so the counts still add up to the number
        // asked for.
        Tally(tally, 0, count);
        return tally;
    }
    // Each position of the repeating part comes once per full turn, and the first `count % length` once more.
    const int64_t start = (index - sequence.firstPass - 1) % length;
    // With length 5, count 12 and start 3, slots 3 and 4 come three times and slots 0, 1 and 2
    // twice, 12 in all. A count below the length visits just that many slots.
    for (int64_t step = 0; step < std::min(count, length); ++step) {
        Tally(tally, sequence.loopItems[(start + step) % length], count / length + (step < count % length ? 1 : 0));
    }
    return tally;
}

const StaticDrawLoop::Sequence& StaticDrawLoop::GetSequence() const {
    if (mSequence) return *mSequence;
    // A bare emplace() does not build under clang, which takes the nested record for one without a default constructor.
    Sequence& sequence = mSequence.emplace(Sequence{});
    const std::vector<int> firstIds = Column(&Row::Id, [](const Row& row) { return row.Id < kLoopDivider; });
    // The last id, not the number of rows, sets the length, so these rows must ascend. Ids 1, 2
    // and 4 give 4, with item 0 at position 3.
    sequence.firstPass = firstIds.empty() ? 0 : firstIds.back();
    for (int position = 1; position <= sequence.firstPass; ++position)
        sequence.firstItems.push_back(FindProp(position));
    // Unlike in the first pass, gaps between these ids take up no position.
    for (const int id : GetLooNumber()) sequence.loopItems.push_back(FindProp(id));
    return sequence;
}

int StaticDrawLoop::FindProp(int id) const {
    const Row* row = Find(id);
    return row ? row->propId : 0;
}

}  // namespace gf
