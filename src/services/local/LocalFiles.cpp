/*
 * Reads the texts shipped for the services and keeps small line-based files in the data folder.
 */
#include "services/local/LocalFiles.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/storage/SaveFolder.h"

namespace gf {

std::string ServiceText(std::string_view name) {
    return std::string(Strings::Trim(Assets::Read(AssetKind::Text, fmt::format("Services/{}", name)).value_or("")));
}

LineFile::LineFile(std::string_view fileName) : mPath(fmt::format("{}/{}", Platform::DataFolder(), fileName)) {}

std::vector<std::string> LineFile::Lines() const {
    std::vector<std::string> lines;
    const std::optional<std::string> text = SaveFolder::Read(mPath);
    // A missing file and an empty one both give no lines, not one blank line.
    if (!text || text->empty()) return lines;
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped below. Each piece is
    // copied because the views point into the local text.
    for (std::string_view line : Strings::Split(*text, '\n')) lines.emplace_back(line);
    // The last line ends as the others do.
    if (text->ends_with('\n')) lines.pop_back();
    return lines;
}

bool LineFile::Append(std::string_view line) const {
    return SaveFolder::Append(mPath, fmt::format("{}\n", line));
}

bool LineFile::Replace(std::string_view line) const {
    return SaveFolder::Replace(mPath, fmt::format("{}\n", line));
}

}  // namespace gf
