#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace gf {

// A loaded asset of any type; empty for none.
using ResouceItem = std::any;

// An asset type is the way to load it.
using AssetType = ResouceItem (*)(std::string_view path);

// Loads assets by resource path and keeps them for the whole run. A path is cut at its first ".", and the type is no
// part of the cache key: no two assets may differ in extension alone.
class ResourceManager {
public:
    // The record type of the ".asset" entries below each folder; the first matching prefix wins.
    using TypesByFolder = std::vector<std::pair<std::string, AssetType>>;

    static constexpr const char* RESOURCES_LIST_FILE_NAME = "resources_list.txt";

    static ResourceManager& Instance();

    // T is Node (a template: answers Ref<Node>), a Record class (shared_ptr<const T>), Sprite or Sound.
    // Empty when there is no such asset, or it is of another type.
    template <typename T>
    auto LoadResource(std::string_view path) {
        if constexpr (std::is_same_v<T, Node>) {
            return LoadTemplate(path);
        } else if constexpr (std::is_base_of_v<Record, T>) {
            return std::dynamic_pointer_cast<const T>(
                As<std::shared_ptr<const Record>>(LoadResource(path, TypeOf<T>())));
        } else {
            return As<T>(LoadResource(path, TypeOf<T>()));
        }
    }
    // A cached asset is answered whatever `type` asks for.
    ResouceItem LoadResource(std::string_view path, AssetType type);
    // Warns and answers an empty text when there is none.
    std::string LoadResourceEditText(std::string_view path);

    template <typename T>
    static AssetType TypeOf() {
        return [](std::string_view path) {
            if constexpr (std::is_same_v<T, Node>) {
                return Found(Assets::LoadTemplate(path));
            } else if constexpr (std::is_base_of_v<Record, T>) {
                return Found<std::shared_ptr<const Record>>(Assets::LoadRecord<T>(path));
            } else {
                return Found(T::Load(path));
            }
        };
    }

    // Appends the preload list of each folder. The build writes those lists (cmake/PreloadLists.cmake).
    void Init(const std::vector<std::string>& resourcesFileList, TypesByFolder specialLoadCalssType = {});
    // The preload entries below a folder; all of them for an empty path.
    std::vector<std::string> GetFileList(std::string_view path) const;
    // `done` counts the entries up to and including the one just loaded, of `total`.
    using ProgressCallback = std::function<void(int done, int total)>;
    using CompleteCallback = std::function<void(std::vector<ResouceItem> loaded)>;
    // Preloads GetFileList(path), for a component of the caller to run. It reports each entry that loads and pauses for
    // a frame at the first one that loads once a twentieth of the list has gone by, so that a loading bar is drawn as
    // it fills: at most 19 pauses, however long the list. An entry that loads nothing neither reports nor pauses, but
    // it counts toward the twentieth. Then it hands over what loaded.
    Routine LoadAllResource(std::string path, ProgressCallback progressCallback = {},
                            CompleteCallback completeCallback = {});

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Nothing is ever evicted.
    void ClearCache() {}

private:
    template <typename Handle>
    static ResouceItem Found(Handle asset) {
        return asset ? ResouceItem(std::move(asset)) : ResouceItem();
    }
    template <typename Handle>
    static Handle As(const ResouceItem& item) {
        const Handle* asset = std::any_cast<Handle>(&item);
        return asset ? *asset : Handle();
    }

    Ref<Node> LoadTemplate(std::string_view path);
    // Null for a record outside the known folders.
    AssetType TypeOfEntry(std::string_view entry) const;

    std::unordered_map<uint32_t, ResouceItem> mResouceItemDic;  // By the CRC-32 of the path.
    std::vector<std::string> mResourcesList;
    TypesByFolder mSpecialLoadCalssType;
};

}  // namespace gf
