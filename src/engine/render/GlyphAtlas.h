#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Sdl.h"
#include "engine/ui/Text.h"

namespace gf {

// Letters rasterised on first use and packed in rows into a few textures.
class GlyphAtlas {
public:
    struct Glyph {
        SDL_Texture* page = nullptr;  // Null for a letter without ink.
        Rect uv;
        Rect box;  // From the pen, in pixels, y up.
    };

    explicit GlyphAtlas(SDL_Renderer* renderer) : mRenderer(renderer) {}

    const Glyph& Get(FontFace face, char32_t code, int pixelSize, int outline);
    // Starts afresh once too many sizes have piled up. Only between frames.
    void Trim();

private:
    Glyph Add(FontFace face, char32_t code, int pixelSize, int outline);
    SDL_Point Reserve(int width, int height);

    SDL_Renderer* mRenderer;
    std::vector<SdlPtr<SDL_Texture>> mPages;
    std::unordered_map<uint64_t, Glyph> mGlyphs;
    SDL_Point mCursor{};
    int mRowHeight = 0;
};

}  // namespace gf
