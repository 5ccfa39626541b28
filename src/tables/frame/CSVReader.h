#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

class CSVReader;
class Fields;

// One data line of a table, valid while its reader lives.
class CSVRow {
public:
    CSVRow(const CSVReader& reader, int line, std::vector<std::string_view> cells);

    // Throws TableError when there is no such column.
    std::string_view Cell(std::string_view column) const;

    // Fills each field that `describe` lists from the column of its name. An empty cell is 0, a flag is set by "TRUE"
    // in any letter case, and a bad number throws TableError.
    void ReadFields(const std::function<void(Fields&)>& describe) const;

    // Throws a TableError that points at a cell of this row.
    [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;

private:
    const CSVReader* mReader;
    int mLine;  // As an editor counts: from 1, blank lines included.
    std::vector<std::string_view> mCells;
};

// Splits the text of a table into rows.
//
// Blank lines vanish. Of the rest, the first and third are for the authors and the second names the columns; a column
// without a name is a comment. Cells are split at every comma, with no quoting and no trimming.
class CSVReader {
public:
    // `tableName` appears in errors.
    explicit CSVReader(std::string_view tableName) : mTableName(tableName) {}
    CSVReader(const CSVReader&) = delete;
    CSVReader& operator=(const CSVReader&) = delete;

    // False for an empty text. Throws TableError when the column names are missing or ambiguous. A line with the
    // wrong number of cells is reported on the standard output and dropped.
    bool LoadCSVFile(std::string_view text);

    int GetRowCount() const { return static_cast<int>(mDataArr.size()); }
    const CSVRow& GetRow(int iIndex) const { return mDataArr.at(iIndex); }
    // The numbers of the lines that were dropped.
    const std::vector<int>& GetDroppedLines() const { return mDroppedLines; }

private:
    friend class CSVRow;

    void ParseColumnName(std::string_view line);
    void ParseRowData(std::string_view line, int lineNumber);
    void RequireDistinctColumns() const;

    std::string mTableName;
    std::string mText;  // The names and cells point into it.
    std::vector<CSVRow> mDataArr;
    int mCloumn = 0;
    std::vector<std::string_view> mNameStr;
    std::vector<int> mDroppedLines;
};

}  // namespace gf
