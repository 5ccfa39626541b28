/*
 * Builds the task lines of a handbook page. GetDescription first collects the base lines, then
 * swaps in the rows meant for the species' way of being gained, and last fills in the texts. The
 * returned pointers refer to the table's own rows.
 */
#include "tables/tasks/StaticAtlasTask.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "framework/util/Utils.h"

namespace gf {

StaticAtlasTask::StaticAtlasTask() : Table("AtlasTask.csv") {}
void Static_AtlasTask_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, TaskType, Description, Parameter, Position, Remark);
}

namespace {

constexpr int kBaseLines = 1;
constexpr int kUncatchableLines = 3;
constexpr int kMechaLines = 4;

bool ReplacesBaseLine(const Static_AtlasTask_t& row, GainCockAccess gainType) {
    if (gainType == GainCockAccess::All || gainType == GainCockAccess::CatchLimit) return false;
    // Mecha species get the uncatchable lines as well as their own.
    return row.ID == kUncatchableLines || (row.ID == kMechaLines && gainType == GainCockAccess::Combo);
}

void FillDescription(Static_AtlasTask_t& row) {
    const std::string text =
        Strings::ReplaceAll(row.Description, "{Parameter}", std::to_string(row.Parameter) + "</color>");
    row.Description = Strings::ReplaceAll(text, "{name}", "");
}

}  // namespace

StaticAtlasTask::Rows StaticAtlasTask::GetDescription(int gainType) {
    std::vector<Row*> lines;
    for (Row& row : mDatas) {
        if (row.ID == kBaseLines) lines.push_back(&row);
    }
    for (Row& row : mDatas) {
        if (!ReplacesBaseLine(row, GainCockAccess{gainType})) continue;
        // Position "2" replaces lines[1]. If two rows name the same position, the later one in the
        // table wins.
        const int position = Utils::IntParseByString(row.Position);
        if (position >= 1 && position <= std::ssize(lines)) {
            lines[position - 1] = &row;
        } else {
            Log::Warn("{} has no base line at position \"{}\"", GetFileName(), row.Position);
        }
    }
    // Runs after the swaps, so only lines in use are filled. Repeating it is harmless, as the
    // placeholders are gone after the first time.
    for (Row* line : lines) FillDescription(*line);
    return {lines.begin(), lines.end()};
}

}  // namespace gf
