#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace gf {

struct Picture;

// A handle on an SVG picture; cheap to copy, and valid for the whole run. It is rasterised when first drawn.
class Sprite {
public:
    Sprite() = default;

    // Empty when there is no such picture.
    static Sprite Load(std::string_view path);

    explicit operator bool() const { return mPicture != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Path() const;
    // The last segment of the path.
    std::string Name() const;
    // In pixels of the virtual screen.
    Vec2 NativeSize() const;
    // For the renderer.
    Picture& Source() const { return *mPicture; }

private:
    explicit Sprite(Picture* picture) : mPicture(picture) {}

    Picture* mPicture = nullptr;
};

}  // namespace gf
