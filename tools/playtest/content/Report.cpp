/*
 * Holds the assertions that the table checks are written with. All of them end in That, which adds
 * a line to the shared list and lets the caller carry on, so one run gathers many problems. Some
 * judge a single value by a range or by a lookup in the loaded tables; List splits a cell into
 * numbers, and the other list checks build on it, as Rewards does on Counted. They continue with
 * the entries that could be read, so one bad cell may cause several lines.
 */
#include "playtest/content/Report.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "framework/Constant.h"
#include "tables/frame/StrictNumber.h"

namespace gf::Content {

namespace {

// The game reads list entries through a float, which holds whole numbers exactly only up to here.
constexpr int kLargestListEntry = 1 << std::numeric_limits<float>::digits;

}  // namespace

void Check::Range(std::string_view column, double value, double min, double max) const {
    // Both ends are allowed. A double holds every int exactly, so whole and fractional columns can
    // share this check, and a NaN fails both tests.
    That(value >= min, "{} is {} but must be at least {}", column, value, min);
    That(value <= max, "{} is {} but must be at most {}", column, value, max);
}

void Check::Positive(std::string_view column, double value) const {
    That(value > 0, "{} is {} but must be above 0", column, value);
}

void Check::OneOf(std::string_view column, int value, std::initializer_list<int> allowed) const {
    That(std::ranges::count(allowed, value) > 0, "{} is {} but must be one of {}", column, value,
         fmt::join(allowed, ", "));
}

void Check::Species(std::string_view column, int id) const {
    That(Tables::Cocks.GetCock(id), "{} names no species: {}", column, id);
}

void Check::Talent(std::string_view column, std::string_view id) const {
    That(Tables::Talent.GetTalent(id), "{} names no talent: {}", column, id);
}

void Check::Stage(std::string_view column, int stageKey) const {
    // Not GetGameLevel: it answers the last row for any later chapter.
    const auto isStage = [&](const auto& row) { return StageKey(row.GroupID, row.LevelID) == stageKey; };
    That(std::ranges::any_of(Tables::GameLevel.mDatas, isStage), "{} names no level: {}", column, stageKey);
}

void Check::Quality(std::string_view column, int quality) const {
    // Epic is the lower end of the range: the better quality has the smaller code.
    Range(column, quality, Code(CockQuality::Epic), Code(CockQuality::Ordinary));
}

void Check::RoosterLevel(std::string_view column, int level) const {
    Range(column, level, 1, Tables::CockLevel.GetMaxLevel());
}

void Check::Generation(std::string_view column, int generation) const {
    That(Tables::CockGeneration.GetCockGeneration(generation), "{} names no generation: {}", column, generation);
}

void Check::Item(std::string_view column, int id, std::initializer_list<PropsType> types) const {
    const auto* item = Tables::Props.GetProps(id);
    // A missing item must end the check here, because the next statement reads its type.
    if (!That(item, "{} names no item: {}", column, id) || types.size() == 0) return;
    That(std::ranges::count(types, item->Type, Code<PropsType>) > 0, "{} names item {}, whose type does not fit here",
         column, id);
}

void Check::Reward(std::string_view column, int id) const {
    Item(column, id);
    // Item merely asks whether the id exists, so the ids for display need a test of their own.
    That(id != Constant::UserExp_ID && id != Constant::CockExp_ID, "{} gives {}, which is only for display", column,
         id);
}

std::vector<int> Check::List(std::string_view column, std::string_view cell) const {
    std::vector<int> entries;
    // An empty cell is a list without entries, not an error. Callers that need entries ask for a
    // size or test the answer.
    if (cell.empty()) return entries;
    for (std::string_view piece : Strings::Split(cell, ';')) {
        const auto entry = ParseStrictNumber<int>(piece);
        // The bad piece is left out and the later ones move up: "5;x;7" answers 5 and 7.
        if (!That(entry.has_value(), "{} holds \"{}\", which is not a whole number", column, piece)) continue;
        // The limit is 2 to the power of 24, or 16777216; a float would turn 16777217 into that
        // same number. An entry beyond the limit is reported but kept, so it still counts towards
        // the size.
        Range(column, *entry, -kLargestListEntry, kLargestListEntry);
        entries.push_back(*entry);
    }
    return entries;
}

std::vector<int> Check::List(std::string_view column, std::string_view cell, std::size_t size) const {
    std::vector<int> entries = List(column, cell);
    That(entries.size() == size, "{} has {} entries but needs {}", column, entries.size(), size);
    return entries;
}

std::vector<int> Check::Weights(std::string_view column, std::string_view cell, std::size_t size) const {
    std::vector<int> weights = List(column, cell, size);
    for (int weight : weights) Range(column, weight, 0, kUnbounded);
    // An empty list fails here too, even when a size of 0 was asked for.
    That(std::ranges::any_of(weights, [](int weight) { return weight > 0; }), "{} has no weight above 0", column);
    return weights;
}

std::vector<int> Check::WeightedQualities(std::string_view column, std::string_view cell, std::string_view weightColumn,
                                          std::string_view weightCell) const {
    std::vector<int> qualities = List(column, cell);
    for (int quality : qualities) Quality(column, quality);
    // The qualities that could be read set the number of weights. Two empty cells agree in size,
    // yet Weights still reports that no weight is above 0.
    Weights(weightColumn, weightCell, qualities.size());
    return qualities;
}

std::vector<int> Check::Counted(std::string_view column, std::string_view cell, std::string_view countColumn,
                                std::string_view countCell) const {
    std::vector<int> ids = List(column, cell);
    // Ids and counts belong together by position, hence the equal sizes. Two empty cells pass, so
    // a caller that insists on a reward must test the answer.
    for (int count : List(countColumn, countCell, ids.size())) Positive(countColumn, count);
    return ids;
}

std::vector<int> Check::Rewards(std::string_view column, std::string_view cell, std::string_view countColumn,
                                std::string_view countCell) const {
    std::vector<int> ids = Counted(column, cell, countColumn, countCell);
    for (int id : ids) Reward(column, id);
    return ids;
}

void Check::Prizes(std::string_view column, std::string_view cell, std::string_view countColumn,
                   std::string_view countCell) const {
    // Counted would not do here, as it treats the whole second column as counts.
    const std::vector<int> ids = List(column, cell);
    const std::vector<int> counts = List(countColumn, countCell, ids.size());
    That(!ids.empty(), "{} is empty", column);
    // Lists of unequal length have been reported by now but are still answered, so the loop stops
    // at the shorter one.
    for (std::size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) {
        if (ids[i] == kRoosterReward) {
            // With ids "999;7" and counts "1501;20", 1501 is looked up as a species, while 20 is
            // the count of item 7.
            Species(countColumn, counts[i]);
        } else {
            Reward(column, ids[i]);
            Positive(countColumn, counts[i]);
        }
    }
}

}  // namespace gf::Content
