/*
 * Looks a picture up by its lower-cased path in a table that lives as long as the program, and
 * reads its header on the first request. Load fills the table through ReadHeader, and the handles
 * it answers point into it, so an entry must never be erased. The other methods here read through
 * that pointer and answer an empty value for an empty handle.
 */
#include "engine/assets/Sprite.h"

#include <unordered_map>

#include "engine/assets/Picture.h"
#include "engine/assets/XmlFile.h"
#include "engine/core/Strings.h"
#include "engine/data/XmlReader.h"

namespace gf {
namespace {

Picture ReadHeader(std::string_view path, const XmlFile& file) {
    const pugi::xml_node root = file.Root();
    Picture picture{std::string(path), {root.attribute("width").as_float(), root.attribute("height").as_float()}};
    if (picture.size.x <= 0 || picture.size.y <= 0) file.Fail(root, "a picture needs a width and a height");
    if (const pugi::xml_attribute slice = root.attribute("data-slice")) {
        const std::vector<float> borders = ParseFloats(slice.value());
        if (borders.size() != 4) file.Fail(root, "data-slice needs four numbers");
        // The order is left, top, right, bottom: "1 2 3 4" gives sliceMin (1, 4) and sliceMax (3,
        // 2).
        picture.sliceMin = {borders[0], borders[3]};
        picture.sliceMax = {borders[2], borders[1]};
    }
    return picture;
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    static std::unordered_map<std::string, Picture> pictures;
    std::string key = Strings::ToLowerAscii(path);
    if (const auto found = pictures.find(key); found != pictures.end()) return Sprite(&found->second);
    // Its size is all that is read now: rasterising parses it whole, with those it uses.
    const std::unique_ptr<const XmlFile> file = XmlFile::ParseRoot(AssetKind::Picture, path);
    // A missing picture is not remembered, so the next request looks for it again.
    if (!file) return {};
    return Sprite(&pictures.emplace(std::move(key), ReadHeader(path, *file)).first->second);
}

std::string_view Sprite::Path() const {
    return mPicture ? std::string_view(mPicture->path) : std::string_view();
}

std::string Sprite::Name() const {
    return std::string(Path().substr(Path().rfind('/') + 1));
}

Vec2 Sprite::NativeSize() const {
    return mPicture ? mPicture->size : Vec2();
}

}  // namespace gf
