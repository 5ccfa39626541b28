#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/AllTables.h"

// A field of `row` as the two arguments that the checks take: the column's name and its value.
#define GF_CELL(row, column) #column, (row).column

namespace gf::Content {

namespace Tables = StaticDataInterface;

// In the reward lists of the arena and the lottery this item stands for a rooster.
inline constexpr int kRoosterReward = 999;
inline constexpr int kUnbounded = std::numeric_limits<int>::max();
inline constexpr int kMaxStar = 3;
inline constexpr std::size_t kHeterogeneityCount = 3;

// The assertions about one row, or about a whole table. Each one that fails adds a line to the report.
// The list checks answer the entries that they could read.
class Check {
public:
    Check(std::vector<std::string>& problems, std::string place) : mProblems(&problems), mPlace(std::move(place)) {}

    template <class... Args>
    bool That(bool holds, fmt::format_string<Args...> problem, Args&&... args) const {
        if (!holds) mProblems->push_back(mPlace + ": " + fmt::format(problem, std::forward<Args>(args)...));
        return holds;
    }

    void Range(std::string_view column, double value, double min, double max) const;
    void Positive(std::string_view column, double value) const;
    void OneOf(std::string_view column, int value, std::initializer_list<int> allowed) const;

    void Species(std::string_view column, int id) const;
    void Talent(std::string_view column, std::string_view id) const;
    void Stage(std::string_view column, int stageKey) const;
    void Quality(std::string_view column, int quality) const;
    void RoosterLevel(std::string_view column, int level) const;
    void Generation(std::string_view column, int generation) const;
    // An item of one of `types`; of any type when there are none.
    void Item(std::string_view column, int id, std::initializer_list<PropsType> types = {}) const;
    // An item that the player can be given.
    void Reward(std::string_view column, int id) const;

    std::vector<int> List(std::string_view column, std::string_view cell) const;
    std::vector<int> List(std::string_view column, std::string_view cell, std::size_t size) const;
    // `size` weights, none negative and not all 0.
    std::vector<int> Weights(std::string_view column, std::string_view cell, std::size_t size) const;
    std::vector<int> WeightedQualities(std::string_view column, std::string_view cell, std::string_view weightColumn,
                                       std::string_view weightCell) const;
    // Item ids beside a count above 0 for each. What the ids may be is left to the caller.
    std::vector<int> Counted(std::string_view column, std::string_view cell, std::string_view countColumn,
                             std::string_view countCell) const;
    std::vector<int> Rewards(std::string_view column, std::string_view cell, std::string_view countColumn,
                             std::string_view countCell) const;
    // As Rewards, but kRoosterReward may appear, with a species in place of its count.
    void Prizes(std::string_view column, std::string_view cell, std::string_view countColumn,
                std::string_view countCell) const;

private:
    std::vector<std::string>* mProblems;
    std::string mPlace;
};

// Collects the problems found.
class Report {
public:
    Check Table(const TableBase& table) { return {mProblems, std::string(table.GetFileName())}; }

    template <class Key>
    Check Row(const TableBase& table, const Key& key) {
        return {mProblems, fmt::format("{}, row {}", table.GetFileName(), key)};
    }

    // The table has rows, and `key` counts up from `first` in file order. Only the first gap is reported.
    template <class TableType>
    void Consecutive(const TableType& table, int TableType::Row::*key, int first) {
        Table(table).That(table.GetCount() > 0, "has no rows");
        int expected = first;
        for (const auto& row : table.mDatas) {
            if (!Row(table, row.*key).That(row.*key == expected, "row {} must come here", expected)) return;
            ++expected;
        }
    }

    const std::vector<std::string>& Problems() const { return mProblems; }

private:
    std::vector<std::string> mProblems;
};

}  // namespace gf::Content
