#include "engine/assets/Assets.h"
#include "playtest/content/Report.h"
#include "playtest/content/Topics.h"
#include "tables/frame/CSVReader.h"

namespace gf::Content {

// A loaded table knows nothing of the lines that it dropped, so its text is read once more.
void CheckFiles(Report& report) {
    for (const TableBase* table : Tables::All()) {
        const std::string_view name = table->GetFileName();
        const auto text = Assets::Read(AssetKind::Text, fmt::format("CSV/{}", name.substr(0, name.find('.'))));
        const Check check = report.Table(*table);
        CSVReader reader(name);
        if (!check.That(text && reader.LoadCSVFile(*text), "is missing or empty")) continue;
        for (int line : reader.GetDroppedLines()) check.That(false, "line {} has the wrong number of commas", line);
    }
}

}  // namespace gf::Content
