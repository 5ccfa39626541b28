/*
 * Resolves resource paths to assets and caches what loads under the CRC-32 of the path without its
 * extension. A loader function stands for each asset type, and the result travels as a std::any
 * that As unpacks, giving an empty handle on a type mismatch. Init collects the preload lists,
 * GetFileList filters them, and LoadAllResource sends each entry through TypeOfEntry and
 * LoadResource over several frames. Init therefore has to run before a preload finds anything.
 */
#include "framework/core/ResourceManager.h"

#include <zlib.h>

#include "engine/assets/Sprite.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace gf {
namespace {

// The preload is spread over at most this many frames.
constexpr int kPreloadSlices = 20;

// A path without a dot comes back whole. A dot in a folder name cuts there too: "a.b/c.png"
// becomes "a".
std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.find('.'));
}

uint32_t CacheKey(std::string_view path) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(path.data()), path.size()));
}

// An empty file still gives an item that holds a string, so it counts as loaded and is cached;
// only a failed read gives an empty item.
ResouceItem LoadText(std::string_view path) {
    std::optional<std::string> text = Assets::Read(AssetKind::Text, path);
    return text ? ResouceItem(*std::move(text)) : ResouceItem();
}

// Templates end with the engine that built them.
bool IsStillThere(const ResouceItem& item) {
    const Ref<Node>* node = std::any_cast<Ref<Node>>(&item);
    return !node || *node;
}

}  // namespace

ResourceManager& ResourceManager::Instance() {
    static ResourceManager instance;
    return instance;
}

ResouceItem ResourceManager::LoadResource(std::string_view path, AssetType type) {
    path = WithoutExtension(path);
    if (path.empty()) return {};
    const uint32_t key = CacheKey(path);
    const auto cached = mResouceItemDic.find(key);
    // A template whose node is gone falls through, is loaded again and replaces the old entry.
    if (cached != mResouceItemDic.end() && IsStillThere(cached->second)) return cached->second;

    ResouceItem item;
    Guarded(fmt::format("LoadResource:{},", path), [&] { item = type(path); });
    // Failures are not cached, so the next request for the path tries the loader again.
    if (item.has_value()) mResouceItemDic[key] = item;
    return item;
}

Ref<Node> ResourceManager::LoadTemplate(std::string_view path) {
    // A picture serves as a template too. Its cache entry is left to the sprite, so that both requests succeed.
    path = WithoutExtension(path);
    if (Assets::Exists(AssetKind::Picture, path)) return Assets::LoadTemplate(path);
    return As<Ref<Node>>(LoadResource(path, TypeOf<Node>()));
}

std::string ResourceManager::LoadResourceEditText(std::string_view path) {
    if (path.empty()) {
        Log::Warn("路径不能为空");
        return {};
    }
    const ResouceItem item = LoadResource(path, LoadText);
    // This also catches a path that is already cached as another type, such as a sprite.
    if (item.type() != typeid(std::string)) Log::Warn("加载文本失败:{}", WithoutExtension(path));
    return As<std::string>(item);
}

void ResourceManager::Init(const std::vector<std::string>& resourcesFileList, TypesByFolder specialLoadCalssType) {
    for (const std::string& folder : resourcesFileList) {
        const auto list = As<std::string>(LoadResource(folder + "/" + RESOURCES_LIST_FILE_NAME, LoadText));
        if (list.empty()) continue;
        for (const std::string_view entry : Strings::Split(list, ',')) mResourcesList.emplace_back(entry);
    }
    // Entries add up over repeated calls, but the folder types are replaced as a whole, and an
    // empty argument keeps the earlier ones.
    if (!specialLoadCalssType.empty()) mSpecialLoadCalssType = std::move(specialLoadCalssType);
}

std::vector<std::string> ResourceManager::GetFileList(std::string_view path) const {
    std::vector<std::string> entries = mResourcesList;
    if (path.empty()) return entries;
    std::string prefix(path.starts_with('/') ? path.substr(1) : path);
    // The closing slash keeps "ui" from matching "uikit/a.png"; "/ui", "ui" and "ui/" all filter
    // by "ui/".
    if (!prefix.ends_with('/')) prefix += '/';
    std::erase_if(entries, [&](const std::string& entry) { return !entry.starts_with(prefix); });
    return entries;
}

AssetType ResourceManager::TypeOfEntry(std::string_view entry) const {
    const std::vector<std::string_view> pieces = Strings::Split(entry, '.');
    const std::string_view extension = pieces.size() > 1 ? pieces[1] : "";
    if (extension == "txt" || extension == "bytes" || extension == "xml") return LoadText;
    if (extension == "png" || extension == "jpg") return TypeOf<Sprite>();
    if (extension == "mp3") return TypeOf<Sound>();
    // Any other extension, or none, is taken for a template.
    if (extension != "asset") return TypeOf<Node>();
    for (const auto& [prefix, type] : mSpecialLoadCalssType) {
        if (entry.starts_with(prefix)) return type;
    }
    return nullptr;
}

Routine ResourceManager::LoadAllResource(std::string path, ProgressCallback progressCallback,
                                         CompleteCallback completeCallback) {
    const std::vector<std::string> entries = GetFileList(path);
    const int total = static_cast<int>(entries.size());
    // Rounds up: 45 entries give (45 + 19) / 20 = 3. If all of them load, the pauses follow the
    // 4th, 7th and so on to the 43rd, 14 in total.
    const int batch = (total + kPreloadSlices - 1) / kPreloadSlices;
    std::vector<ResouceItem> loaded;
    // Entries since the last pause, loaded or not; the first pause comes after batch + 1 of them. Skipped entries may
    // carry the count past the batch, and the next entry that loads then pauses.
    int sincePause = 0;
    for (int i = 0; i < total; ++i) {
        const AssetType type = TypeOfEntry(entries[i]);
        ResouceItem item = type ? LoadResource(entries[i], type) : ResouceItem();
        if (item.has_value()) {
            loaded.push_back(std::move(item));
            if (progressCallback) progressCallback(i + 1, total);
            if (sincePause >= batch) {
                sincePause = 0;
                co_await NextFrame{};
            }
        }
        ++sincePause;
    }
    // Runs for an empty list too. It is the reliable sign of the end, since progress stops short
    // of `total` when the last entry loads nothing.
    if (completeCallback) completeCallback(std::move(loaded));
}

}  // namespace gf
