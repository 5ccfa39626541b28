#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace gf {

class XmlFile;

// What a Sprite points to. Internal to the engine.
struct Picture {
    std::string path;
    Vec2 size;
    // The nine-slice borders: left and bottom; right and top.
    Vec2 sliceMin, sliceMax;

    bool IsSliced() const { return sliceMin != Vec2() || sliceMax != Vec2(); }
};

// The files of parts that pictures use by name, each parsed once for all the pictures expanded with them, on any
// number of threads at once, and let go with this.
class PictureParts {
public:
    PictureParts();
    ~PictureParts();
    PictureParts(const PictureParts&) = delete;
    PictureParts& operator=(const PictureParts&) = delete;

    // Null when there is no such picture.
    const XmlFile* Open(std::string_view path);

private:
    struct File;
    std::mutex mLock;
    std::map<std::string, std::unique_ptr<File>, std::less<>> mFiles;
};

// The picture's shapes as plain SVG elements in its native pixels, with every `use` and colour variable worked in.
// Without `parts`, the files it uses are parsed for it alone. Throws AssetError.
std::string ExpandSvg(const Picture& picture, PictureParts* parts = nullptr);

}  // namespace gf
