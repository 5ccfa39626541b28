#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"

namespace gf {
namespace {

constexpr int kPageSide = 1024;
constexpr size_t kMostPages = 2;
// Clear pixels round each letter, so that filtering does not reach its neighbours.
constexpr int kBorder = 1;
constexpr Uint32 kClearWhite = 0x00ffffff;

// Shared by every atlas, so that a memo of one atlas never matches another.
unsigned gLastVersion = 0;

// Covers a pixel as drawing it twice would. The title face has thin strokes, which in a small window turn grey.
Uint32 Thickened(Uint32 pixel) {
    const Uint32 clear = 255 - (pixel >> 24);
    return (255 - clear * clear / 255) << 24 | kClearWhite;
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer) : mRenderer(renderer), mVersion(++gLastVersion) {}

const GlyphAtlas::Glyph& GlyphAtlas::Get(FontFace face, char32_t code, int pixelSize, int outline, GlyphMemo* memo) {
    const uint64_t key = uint64_t{code} << 32 | pixelSize << 16 | outline << 1 | static_cast<int>(face);
    if (memo && memo->mVersion == mVersion && memo->mKey == key) return *static_cast<const Glyph*>(memo->mGlyph);
    const auto [entry, isNew] = mGlyphs.try_emplace(key);
    if (isNew) mMissing.push_back({key, face, code, pixelSize, outline});
    if (memo) {
        memo->mKey = key;
        memo->mGlyph = &entry->second;
        memo->mVersion = mVersion;
    }
    return entry->second;
}

void GlyphAtlas::Trim() {
    if (mPages.size() <= kMostPages) return;
    mPages.clear();
    mGlyphs.clear();
    mMissing.clear();
    mVersion = ++gLastVersion;
}

void GlyphAtlas::RenderMissing() {
    // A font set to another size or outline empties its caches, which costs more than most letters: so each setting
    // once, with all the letters that want it.
    std::ranges::stable_sort(
        mMissing, {}, [](const Missing& letter) { return std::tuple(letter.face, letter.pixelSize, letter.outline); });
    for (Missing& letter : mMissing) Guarded("", [&letter] { Render(letter); });
}

void GlyphAtlas::Render(Missing& letter) {
    const Fonts::RenderedGlyph rendered = Fonts::Render(letter.face, letter.code, letter.pixelSize, letter.outline);
    const SdlPtr<SDL_Surface> surface(rendered.surface);
    const SDL_Rect ink = surface ? InkBounds(*surface) : SDL_Rect{};
    if (ink.w == 0) return;

    letter.width = ink.w + 2 * kBorder;
    letter.height = ink.h + 2 * kBorder;
    letter.pixels.assign(static_cast<size_t>(letter.width) * letter.height, kClearWhite);
    for (ptrdiff_t y = 0; y < ink.h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface->pixels) + (ink.y + y) * (surface->pitch / 4) + ink.x;
        std::copy_n(row, ink.w, letter.pixels.begin() + (y + kBorder) * letter.width + kBorder);
    }
    if (letter.face == FontFace::Title) std::ranges::transform(letter.pixels, letter.pixels.begin(), Thickened);
    letter.corner = glm::round(rendered.inkCenter - Vec2(letter.width, letter.height) * 0.5f);
}

void GlyphAtlas::AddRendered() {
    mMadeCount += static_cast<int>(mMissing.size());
    for (const Missing& letter : mMissing) {
        if (letter.pixels.empty()) continue;
        const SDL_Point at = Reserve(letter.width, letter.height);
        const SDL_Rect place{at.x, at.y, letter.width, letter.height};
        SDL_UpdateTexture(mPages.back().get(), &place, letter.pixels.data(), letter.width * 4);
        const Vec2 size(letter.width, letter.height);
        const Rect uv{Vec2(at.x, at.y + letter.height) / float{kPageSide},
                      Vec2(at.x + letter.width, at.y) / float{kPageSide}};
        mGlyphs[letter.key] = {mPages.back().get(), uv, {letter.corner, letter.corner + size}};
    }
    mMissing.clear();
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
