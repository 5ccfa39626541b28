#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Fonts.h"

namespace gf {
namespace {

constexpr int kPageSide = 1024;
constexpr size_t kMostPages = 2;
// Clear pixels round each letter, so that filtering does not reach its neighbours.
constexpr int kBorder = 1;
constexpr Uint32 kClearWhite = 0x00ffffff;

// Covers a pixel as drawing it twice would. The title face has thin strokes, which in a small window turn grey.
Uint32 Thickened(Uint32 pixel) {
    const Uint32 clear = 255 - (pixel >> 24);
    return (255 - clear * clear / 255) << 24 | kClearWhite;
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(FontFace face, char32_t code, int pixelSize, int outline) {
    const uint64_t key = uint64_t{code} << 32 | pixelSize << 16 | outline << 1 | static_cast<int>(face);
    const auto [entry, isNew] = mGlyphs.try_emplace(key);
    if (isNew) entry->second = Add(face, code, pixelSize, outline);
    return entry->second;
}

void GlyphAtlas::Trim() {
    if (mPages.size() <= kMostPages) return;
    mPages.clear();
    mGlyphs.clear();
}

GlyphAtlas::Glyph GlyphAtlas::Add(FontFace face, char32_t code, int pixelSize, int outline) {
    const Fonts::RenderedGlyph rendered = Fonts::Render(face, code, pixelSize, outline);
    const SdlPtr<SDL_Surface> surface(rendered.surface);
    const SDL_Rect ink = surface ? InkBounds(*surface) : SDL_Rect{};
    if (ink.w == 0) return {};

    const int width = ink.w + 2 * kBorder, height = ink.h + 2 * kBorder;
    std::vector<Uint32> pixels(static_cast<size_t>(width) * height, kClearWhite);
    for (ptrdiff_t y = 0; y < ink.h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface->pixels) + (ink.y + y) * (surface->pitch / 4) + ink.x;
        std::copy_n(row, ink.w, pixels.begin() + (y + kBorder) * width + kBorder);
    }
    if (face == FontFace::Title) std::ranges::transform(pixels, pixels.begin(), Thickened);
    const SDL_Point at = Reserve(width, height);
    const SDL_Rect place{at.x, at.y, width, height};
    SDL_UpdateTexture(mPages.back().get(), &place, pixels.data(), width * 4);

    const Vec2 size(width, height);
    const Vec2 corner = glm::round(rendered.inkCenter - size * 0.5f);
    const Rect uv{Vec2(at.x, at.y + height) / float{kPageSide}, Vec2(at.x + width, at.y) / float{kPageSide}};
    return {mPages.back().get(), uv, {corner, corner + size}};
}

SDL_Point GlyphAtlas::Reserve(int width, int height) {
    if (mCursor.x + width > kPageSide) mCursor = {0, mCursor.y + std::exchange(mRowHeight, 0)};
    if (mPages.empty() || mCursor.y + height > kPageSide) {
        mPages.push_back(
            Own(SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide),
                "making a texture for letters"));
        SDL_SetTextureBlendMode(mPages.back().get(), SDL_BLENDMODE_BLEND);
        mCursor = {};
        mRowHeight = 0;
    }
    mRowHeight = std::max(mRowHeight, height);
    return {std::exchange(mCursor.x, mCursor.x + width), mCursor.y};
}

}  // namespace gf
