/*
 * Cuts the text of a table into lines and cells, and converts the cells to typed fields when a row
 * is read. LoadCSVFile keeps its own copy of the text, takes the column names from it and makes a
 * CSVRow of each data line. Names and cells are views into that copy, and a row finds its columns
 * through its reader, so the reader must outlive its rows.
 */
#include "tables/frame/CSVReader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "tables/frame/StrictNumber.h"
#include "tables/frame/TableError.h"

namespace gf {
namespace {

// Both count non-blank lines from 0, so blank lines above the names do not shift them.
constexpr std::size_t kColumnNameLine = 1;
constexpr std::size_t kFirstDataLine = 3;

struct Line {
    std::string_view text;
    int number;
};

// Counts blank lines but leaves them out, so errors can cite the number an editor shows: "a", a
// blank line and "b" give a as 1 and b as 3.
std::vector<Line> NonEmptyLines(std::string_view text) {
    std::vector<Line> lines;
    for (int number = 1; !text.empty(); ++number) {
        const auto lineEnd = std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; });
        const std::string_view line(text.begin(), lineEnd);
        if (!line.empty()) lines.push_back({line, number});
        text.remove_prefix(line.size());
        // Takes CR, LF or CR LF as one line end. With the two tests swapped, CR LF would count as
        // two lines.
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

template <class Number>
std::optional<Number> ParseNumberCell(std::string_view cell) {
    // Only a truly empty cell is zero; one that holds just a space goes to the strict parser and
    // is refused.
    return cell.empty() ? Number{} : ParseStrictNumber<Number>(cell);
}

// False when the cell does not fit the field.
bool Convert(std::string_view cell, const Field& field) {
    switch (field.type->kind) {
        case FieldKind::Text: field.As<std::string>() = cell; return true;
        // Any other text reads as false, so a misspelt flag raises no error.
        case FieldKind::Bool: field.As<bool>() = Strings::ToLowerAscii(cell) == "true"; return true;
        case FieldKind::Integer: {
            const auto number = ParseNumberCell<std::int64_t>(cell);
            // The number is read at 64 bits whatever the field; a false from setInteger is then
            // reported like unreadable text.
            return number && field.type->setInteger(field.value, *number);
        }
        case FieldKind::Float: {
            const auto number = ParseNumberCell<float>(cell);
            if (number) field.As<float>() = *number;
            return number.has_value();
        }
        default: throw std::logic_error(fmt::format("a table cell cannot hold the field {}", field.name));
    }
}

}  // namespace

CSVRow::CSVRow(const CSVReader& reader, int line, std::vector<std::string_view> cells)
    : mReader(&reader), mLine(line), mCells(std::move(cells)) {}

std::string_view CSVRow::Cell(std::string_view column) const {
    const auto& names = mReader->mNameStr;
    const auto name = std::ranges::find(names, column);
    if (name == names.end()) Fail(column, "缺少这一列");
    // The index is in range because ParseRowData keeps only lines with as many cells as there are
    // names.
    return mCells[name - names.begin()];
}

void CSVRow::ReadFields(const std::function<void(Fields&)>& describe) const {
    Fields fields;
    describe(fields);
    for (const Field& field : fields.All()) {
        const std::string_view cell = Cell(field.name);
        // Fields listed before the faulty one have already been written when this throws.
        if (!Convert(cell, field)) Fail(field.name, fmt::format("“{}”不是有效的数字", cell));
    }
}

void CSVRow::Fail(std::string_view column, std::string_view problem) const {
    throw TableError(fmt::format("配置表 {} 第 {} 行 {} 列：{}", mReader->mTableName, mLine, column, problem));
}

bool CSVReader::LoadCSVFile(std::string_view text) {
    if (text.empty()) return false;
    mText = text;
    const std::vector<Line> lines = NonEmptyLines(mText);
    if (lines.size() <= kColumnNameLine) throw TableError(fmt::format("配置表 {} 缺少列名行", mTableName));

    ParseColumnName(lines[kColumnNameLine].text);
    // A table with names but no data lines is valid and stays without rows.
    for (std::size_t i = kFirstDataLine; i < lines.size(); ++i) ParseRowData(lines[i].text, lines[i].number);
    if (!mDataArr.empty()) RequireDistinctColumns();
    return true;
}

void CSVReader::ParseColumnName(std::string_view line) {
    mNameStr = Strings::Split(line, ',');
    mCloumn = static_cast<int>(mNameStr.size());
}

void CSVReader::ParseRowData(std::string_view line, int lineNumber) {
    std::vector<std::string_view> cells = Strings::Split(line, ',');
    // With three columns, "1,a,b,c" has four cells and is dropped, as a comma inside a text also
    // splits it.
    if (std::ssize(cells) == mCloumn) {
        mDataArr.emplace_back(*this, lineNumber, std::move(cells));
    } else {
        fmt::print("load csv file error\n");
        mDroppedLines.push_back(lineNumber);
    }
}

// Cell takes the first column of a name, so a second one would never be read. The error is raised
// through the first row, which is why the caller checks that there is one.
void CSVReader::RequireDistinctColumns() const {
    for (std::string_view name : mNameStr) {
        if (!name.empty() && std::ranges::count(mNameStr, name) > 1) mDataArr.front().Fail(name, "列名重复");
    }
}

}  // namespace gf
