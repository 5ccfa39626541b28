/*
 * Maps a kind and a lower-case path to the place its text comes from, and fetches the text on
 * demand. Mount, AddGenerator and AddText fill the same table, where a later source replaces an
 * earlier one under the same key. Read keeps no copy: it opens the file or runs the generator at
 * every call. When AddText or RestoreTexts changes a source, ForgetBuilt drops what was built from
 * the old text.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ranges>
#include <sstream>
#include <vector>

#include "engine/assets/XmlFile.h"
#include "engine/core/Strings.h"
#include "engine/layout/LayoutBuilder.h"

namespace gf::Assets {
namespace {

// A file, or else a function that makes the text.
struct Source {
    // In its given spelling, which List answers; the key has it in lower case.
    std::string path;
    std::string file;
    std::function<std::string()> generate;
};

using Key = std::pair<AssetKind, std::string>;

std::map<Key, Source>& Sources() {
    static std::map<Key, Source> sources;
    return sources;
}

Key KeyOf(AssetKind kind, std::string_view path) {
    return {kind, Strings::ToLowerAscii(path)};
}

const Source* Find(AssetKind kind, std::string_view path) {
    const auto found = Sources().find(KeyOf(kind, path));
    return found == Sources().end() ? nullptr : &found->second;
}

void Add(AssetKind kind, const Source& source) {
    Sources()[KeyOf(kind, source.path)] = source;
}

AssetKind KindOfExtension(std::string_view extension) {
    if (extension == ".svg") return AssetKind::Picture;
    if (extension == ".xml") return AssetKind::Xml;
    return extension == ".wav" || extension == ".ogg" ? AssetKind::Sound : AssetKind::Text;
}

// What each text from memory replaced, if anything, in the order of replacing.
std::vector<std::pair<Key, std::optional<Source>>>& Replaced() {
    static std::vector<std::pair<Key, std::optional<Source>>> replaced;
    return replaced;
}

void ForgetBuilt(AssetKind kind, std::string_view path) {
    XmlFile::Forget(kind, path);
    if (kind == AssetKind::Xml) ForgetTemplate(path);
}

}  // namespace

void Mount(const std::string& folder) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().generic_string();
        const std::string extension = entry.path().extension().string();
        const size_t start = file.find_first_not_of('/', folder.size());
        Add(KindOfExtension(extension), {file.substr(start, file.size() - start - extension.size()), file, {}});
    }
}

void AddGenerator(AssetKind kind, std::string_view folder, const std::vector<std::string>& names,
                  std::function<std::string(const std::string& name)> generate) {
    const auto shared = std::make_shared<decltype(generate)>(std::move(generate));
    for (const std::string& name : names) {
        Add(kind, {std::string(folder) + "/" + name, {}, [shared, name] { return (*shared)(name); }});
    }
}

void AddText(AssetKind kind, std::string_view path, std::string text) {
    const Source* before = Find(kind, path);
    // The old source is copied before Add overwrites it. Its absence is noted too, so that
    // RestoreTexts knows to erase the entry.
    Replaced().emplace_back(KeyOf(kind, path), before ? std::optional(*before) : std::nullopt);
    Add(kind, {std::string(path), {}, [text = std::move(text)] { return text; }});
    ForgetBuilt(kind, path);
}

void RestoreTexts() {
    // Undone from the last to the first: if A became B and then C, this brings back B and then A,
    // where the other order would end with B.
    for (auto& [key, before] : std::views::reverse(Replaced())) {
        // Copied, as the source that holds it is replaced or erased below.
        const std::string path = Sources().at(key).path;
        if (before) {
            Sources()[key] = std::move(*before);
        } else {
            Sources().erase(key);
        }
        ForgetBuilt(key.first, path);
    }
    Replaced().clear();
}

bool Exists(AssetKind kind, std::string_view path) {
    return Find(kind, path) != nullptr;
}

std::vector<std::string> List(AssetKind kind, std::string_view folder) {
    Key prefix = KeyOf(kind, folder);
    // Without the slash, the folder ui would also match uikit/x. An empty folder lists the whole
    // kind.
    if (!folder.empty() && !folder.ends_with('/')) prefix.second += '/';
    std::vector<std::string> paths;
    for (auto entry = Sources().lower_bound(prefix); entry != Sources().end(); ++entry) {
        // The map is sorted by kind and then by path, so the matches lie together and the first
        // miss ends the search.
        if (entry->first.first != kind || !entry->first.second.starts_with(prefix.second)) break;
        paths.push_back(entry->second.path);
    }
    return paths;
}

// An unknown path gives nullopt, whereas a known file that cannot be opened throws.
std::optional<std::string> Read(AssetKind kind, std::string_view path) {
    const Source* source = Find(kind, path);
    if (!source) return std::nullopt;
    if (source->generate) return source->generate();
    const std::ifstream stream(source->file, std::ios::binary);
    if (!stream) throw AssetError(source->file + ": cannot be read");
    return (std::ostringstream() << stream.rdbuf()).str();
}

// Empty for an unknown path and also for a text that is generated or held in memory.
std::string FileOf(AssetKind kind, std::string_view path) {
    const Source* source = Find(kind, path);
    return source ? source->file : std::string();
}

}  // namespace gf::Assets
