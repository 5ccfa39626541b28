#pragma once

#include <string>

#include "engine/core/Math.h"

namespace gf {

// What a Sprite points to. Internal to the engine.
struct Picture {
    std::string path;
    Vec2 size;
    // The nine-slice borders: left and bottom; right and top.
    Vec2 sliceMin, sliceMax;

    bool IsSliced() const { return sliceMin != Vec2() || sliceMax != Vec2(); }
};

// The picture's shapes as plain SVG elements in its native pixels, with every `use` and colour variable worked in.
// Throws AssetError.
std::string ExpandSvg(const Picture& picture);

}  // namespace gf
