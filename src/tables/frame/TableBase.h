#pragma once

#include <string_view>

#include "tables/frame/CSVReader.h"

namespace gf {

// What all tables share whatever their rows: a file, and the loading of it.
class TableBase {
public:
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;

    // Loads the table's file from "CSV/"; a missing one leaves it empty.
    bool Init();
    // Replaces the rows by those of `text`. A TableError leaves the rows before the faulty one in place.
    void LoadText(std::string_view text);
    virtual void DeInit() = 0;

    std::string_view GetFileName() const { return mFileName; }

protected:
    // `fileName` is a literal.
    explicit TableBase(std::string_view fileName) : mFileName(fileName) {}
    ~TableBase() = default;

    virtual void AddRow(const CSVRow& source) = 0;

    enum class DuplicateKeys { Refuse, KeepFirst };
    static void ReportDuplicateKey(const CSVRow& source, std::string_view keyColumn, DuplicateKeys policy);

private:
    std::string_view mFileName;
};

}  // namespace gf
