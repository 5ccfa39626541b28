/*
 * Adds an index by key to Table: mPositions maps the key of each row to its place in mDatas, and
 * Find goes through both. The two must change together, so rows have to enter through Add and
 * leave through DeInit.
 */
#pragma once

#include <functional>
#include <map>

#include "tables/frame/Table.h"

namespace gf {

// A table whose rows are also found by the value of one column, which must be unique.
template <class Row, class Key = int>
class KeyedTable : public Table<Row> {
public:
    void DeInit() override {
        Table<Row>::DeInit();
        mPositions.clear();
    }

protected:
    using DuplicateKeys = TableBase::DuplicateKeys;

    KeyedTable(std::string_view fileName, std::string_view keyColumn, Key Row::*key,
               DuplicateKeys duplicates = DuplicateKeys::Refuse)
        : Table<Row>(fileName), mKeyColumn(keyColumn), mKey(key), mDuplicates(duplicates) {}

    template <class KeyView>
    const Row* Find(const KeyView& key) const {
        const auto found = mPositions.find(key);
        return found == mPositions.end() ? nullptr : &this->mDatas[found->second];
    }

private:
    bool Add(Row&& row) override {
        // The size before the append is the new row's index. A repeated key stops at the left of
        // &&, so the first row with that key stays.
        return mPositions.try_emplace(row.*mKey, this->mDatas.size()).second && Table<Row>::Add(std::move(row));
    }

    void AddRow(const CSVRow& source) override {
        if (!Add(this->ReadRow(source))) this->ReportDuplicateKey(source, mKeyColumn, mDuplicates);
    }

    std::string_view mKeyColumn;
    Key Row::*mKey;
    DuplicateKeys mDuplicates;
    // The transparent std::less<> lets a std::string key be found by a string_view.
    std::map<Key, std::size_t, std::less<>> mPositions;
};

}  // namespace gf
