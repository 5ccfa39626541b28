#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/util/RandomHelper.h"
#include "tables/GameEnums.h"
#include "tables/frame/TableBase.h"

namespace gf {

// A table of rows in file order. Each field that a row lists (in its table's source, with the file and the key) reads
// the column of the same name.
//
// Rows stay where they are until the table is loaded again, so a pointer to one may be kept. Lookups answer null or an
// empty list when nothing matches, also before loading.
template <class RowType>
class Table : public TableBase {
public:
    using Row = RowType;
    using Rows = std::vector<const Row*>;

    int GetCount() const { return static_cast<int>(mDatas.size()); }
    void DeInit() override { mDatas.clear(); }

    // Replaces the rows by some made in code.
    void SetRows(std::vector<Row> rows) {
        DeInit();
        for (Row& row : rows) Add(std::move(row));
    }

    std::vector<Row> mDatas;

protected:
    using TableBase::TableBase;

    // False when the row was refused for its key.
    virtual bool Add(Row&& row) {
        mDatas.push_back(std::move(row));
        return true;
    }

    void AddRow(const CSVRow& source) override { Add(ReadRow(source)); }

    static Row ReadRow(const CSVRow& source) {
        Row row;
        source.ReadFields([&](Fields& fields) { row.ListColumns(fields); });
        return row;
    }

    // The scans from which the tables build their lookups. All keep file order.

    static auto Equals(int Row::*column, int value) {
        return [=](const Row& row) { return row.*column == value; };
    }

    template <class Predicate>
    const Row* First(Predicate matches) const {
        for (const Row& row : mDatas) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    template <class Predicate>
    Rows Where(Predicate matches) const {
        Rows rows;
        for (const Row& row : mDatas) {
            if (matches(row)) rows.push_back(&row);
        }
        return rows;
    }

    Rows Where(int Row::*column, int value) const { return Where(Equals(column, value)); }
    Rows All() const { return Where(AnyRow); }
    int Count(int Row::*column, int value) const { return static_cast<int>(Where(column, value).size()); }

    // One column of the matching rows.
    template <class Value, class Predicate = bool (*)(const Row&)>
    std::vector<Value> Column(Value Row::*column, Predicate matches = AnyRow) const {
        std::vector<Value> values;
        for (const Row* row : Where(matches)) values.push_back(row->*column);
        return values;
    }

    // The greatest value of a column, and at least 0.
    int Greatest(int Row::*column) const {
        int greatest = 0;
        for (const Row& row : mDatas) {
            if (row.*column > greatest) greatest = row.*column;
        }
        return greatest;
    }

    bool NoneAbove(int Row::*column, int value) const {
        return !First([&](const Row& row) { return row.*column > value; });
    }

    const Row* RandomRow() const { return RandomHelper::RandomItem(All()); }

private:
    static bool AnyRow(const Row&) { return true; }
};

}  // namespace gf
