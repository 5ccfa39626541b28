#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"

namespace gf {

// A parsed XML asset that can say where its elements stand. For the engine's loaders.
class XmlFile {
public:
    // Parsed once and kept for the whole run. Null when there is no such asset.
    static const XmlFile* Load(AssetKind kind, std::string_view path);
    // Parsed afresh and kept by the caller: for what is read once in a while, such as a picture before rasterising.
    static std::unique_ptr<const XmlFile> Parse(AssetKind kind, std::string_view path);

    XmlFile(std::string name, std::string text);

    pugi::xml_node Root() const { return mDocument.document_element(); }
    // Throws an AssetError that names this file and the element's line.
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view message) const;

    // Seams for the tests: nothing in the game calls these.
    // Drops the parsed copy of an asset that has been replaced.
    static void Forget(AssetKind kind, std::string_view path);

private:
    [[noreturn]] void FailAt(ptrdiff_t offset, std::string_view message) const;

    std::string mName, mText;
    pugi::xml_document mDocument;
};

}  // namespace gf
