#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <vector>

namespace gf {
namespace {

// A page stays while any picture on it is in use, so pages are small and so are the pictures shared. Larger ones held
// a tenth more memory after every screen was seen, for a few texture switches less.
constexpr int kPageSide = 512, kLargestPicture = 192;
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
// Round each picture, a copy of its edge: filtering then sees beyond the edge what it sees in a texture of its own.
constexpr int kBorder = 1;

// The part with its border, row by row.
std::vector<Uint32> Bordered(const SDL_Surface& surface, const SDL_Rect& part) {
    const int width = part.w + 2 * kBorder, height = part.h + 2 * kBorder;
    std::vector<Uint32> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const int row = std::clamp(y - kBorder, 0, part.h - 1) + part.y;
        const auto* source = static_cast<const Uint32*>(surface.pixels) + row * (surface.pitch / 4) + part.x;
        Uint32* target = &pixels[static_cast<size_t>(y) * width];
        target[0] = source[0];
        std::copy_n(source, part.w, target + kBorder);
        target[width - 1] = source[part.w - 1];
    }
    return pixels;
}

}  // namespace

TextureAtlas::Piece TextureAtlas::Add(const SDL_Surface& surface, const SDL_Rect& part) {
    const int width = part.w + 2 * kBorder, height = part.h + 2 * kBorder;
    if (!Shares(part.w, part.h) || surface.format->format != kFormat) return {};
    SDL_Point at{};
    std::shared_ptr<SDL_Texture> page = Reserve(width, height, at);
    const SDL_Rect place{at.x, at.y, width, height};
    SDL_UpdateTexture(page.get(), &place, Bordered(surface, part).data(), width * 4);
    const Vec2 corner = Vec2(at.x + kBorder, at.y + kBorder) / float{kPageSide};
    return {std::move(page), {corner, corner + Vec2(part.w, part.h) / float{kPageSide}}};
}

bool TextureAtlas::Shares(int width, int height) {
    return width <= kLargestPicture && height <= kLargestPicture;
}

std::shared_ptr<SDL_Texture> TextureAtlas::NewPage() {
    return Own(SDL_CreateTexture(mRenderer, kFormat, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide),
               "making a texture for pictures");
}

std::shared_ptr<SDL_Texture> TextureAtlas::Reserve(int width, int height, SDL_Point& at) {
    if (mCursor.x + width > kPageSide) mCursor = {0, mCursor.y + std::exchange(mRowHeight, 0)};
    std::shared_ptr<SDL_Texture> page = mPage.lock();
    if (!page || mCursor.y + height > kPageSide) {
        page = NewPage();
        mPage = page;
        mCursor = {};
        mRowHeight = 0;
    }
    mRowHeight = std::max(mRowHeight, height);
    at = {std::exchange(mCursor.x, mCursor.x + width), mCursor.y};
    return page;
}

}  // namespace gf
