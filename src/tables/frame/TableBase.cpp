/*
 * Loads a table in steps: Init fetches the text, LoadText parses it, and the derived table's
 * AddRow converts and stores each row.
 */
#include "tables/frame/TableBase.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/core/ResourceManager.h"

namespace gf {

bool TableBase::Init() {
    LoadText(ResourceManager::Instance().LoadResourceEditText(fmt::format("CSV/{}", mFileName)));
    return true;
}

void TableBase::LoadText(std::string_view text) {
    CSVReader reader(mFileName);
    // Parsing comes before DeInit, so a text that the reader refuses leaves the old rows in place.
    reader.LoadCSVFile(text);
    DeInit();
    for (int i = 0; i < reader.GetRowCount(); ++i) AddRow(reader.GetRow(i));
}

void TableBase::ReportDuplicateKey(const CSVRow& source, std::string_view keyColumn, DuplicateKeys policy) {
    const std::string problem = fmt::format("唯一标识重复：{}", source.Cell(keyColumn));
    if (policy == DuplicateKeys::Refuse) source.Fail(keyColumn, problem);
    Log::Error("{}", problem);
}

}  // namespace gf
