#pragma once

#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Assets.h"

namespace gf {

// A parsed XML asset that can say where its elements stand. For the engine's loaders.
class XmlFile {
public:
    // Parsed once and kept for the whole run. Null when there is no such asset.
    static const XmlFile* Load(AssetKind kind, std::string_view path);
    // Parsed afresh and kept by the caller: for what is read once in a while, such as a picture before rasterising.
    static std::unique_ptr<const XmlFile> Parse(AssetKind kind, std::string_view path);
    // The same with the root element alone, its attributes and no children, for what only needs those: a picture's
    // size, asked for by every layout that shows it.
    static std::unique_ptr<const XmlFile> ParseRoot(AssetKind kind, std::string_view path);

    XmlFile(std::string name, std::string text);

    pugi::xml_node Root() const { return mDocument.document_element(); }
    // The first element below the root, in document order, whose `id` is that; null if none is. Safe on several threads
    // at once.
    pugi::xml_node FindById(std::string_view id) const;
    // Throws an AssetError that names this file and the element's line.
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view message) const;

    // Seams for the tests: nothing in the game calls these.
    // Drops the parsed copy of an asset that has been replaced.
    static void Forget(AssetKind kind, std::string_view path);

private:
    [[noreturn]] void FailAt(ptrdiff_t offset, std::string_view message) const;

    std::string mName, mText;
    pugi::xml_document mDocument;
    // Made on the first search, since a file of parts is searched for many ids.
    mutable std::once_flag mIdsIndexed;
    mutable std::unordered_map<std::string_view, pugi::xml_node> mIds;
};

}  // namespace gf
