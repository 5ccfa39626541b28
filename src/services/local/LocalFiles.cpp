#include "services/local/LocalFiles.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/platform/Platform.h"

namespace gf {

std::string ServiceText(std::string_view name) {
    return std::string(Strings::Trim(Assets::Read(AssetKind::Text, fmt::format("Services/{}", name)).value_or("")));
}

LineFile::LineFile(std::string_view fileName) : mPath(fmt::format("{}/{}", Platform::DataFolder(), fileName)) {}

std::vector<std::string> LineFile::Lines() const {
    std::vector<std::string> lines;
    std::ifstream file(mPath);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

bool LineFile::Append(std::string_view line) const {
    std::ofstream file(mPath, std::ios::app);
    return (file << line << '\n').flush().good();
}

}  // namespace gf
