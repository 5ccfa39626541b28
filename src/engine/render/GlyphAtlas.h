#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/GlyphMemo.h"
#include "engine/render/Sdl.h"
#include "engine/ui/Text.h"

namespace gf {

// Letters rasterised on first use and packed in rows into a few textures. A letter first asked for is noted as
// missing and drawn from the next walk of the scene on, once MakeMissing has rendered it.
class GlyphAtlas {
public:
    struct Glyph {
        SDL_Texture* page = nullptr;  // Null for a letter without ink, and while it is missing.
        Rect uv;
        Rect box;  // From the pen, in pixels, y up.
    };

    explicit GlyphAtlas(SDL_Renderer* renderer);

    // With a memo, what was found is remembered there for the next time.
    const Glyph& Get(FontFace face, char32_t code, int pixelSize, int outline, GlyphMemo* memo = nullptr);
    bool HasMissing() const { return !mMissing.empty(); }
    // Renders the missing letters. Only the fonts are used, so it may run on another thread while the drawing
    // thread leaves the fonts and this atlas alone.
    void RenderMissing();
    // Puts what RenderMissing made into the textures. On the drawing thread.
    void AddRendered();
    // Starts afresh once too many sizes have piled up. Only between frames.
    void Trim();

    // Seams for the tests: nothing in the game calls these.
    // Each was waited for by the frame that wanted it.
    int MadeCount() const { return mMadeCount; }

private:
    struct Missing {
        uint64_t key;
        FontFace face;
        char32_t code;
        int pixelSize, outline;
        // Rendered: the pixels with a clear border, and where their corner lies from the pen.
        std::vector<Uint32> pixels;
        int width = 0, height = 0;
        Vec2 corner;
    };

    static void Render(Missing& letter);
    SDL_Point Reserve(int width, int height);

    SDL_Renderer* mRenderer;
    std::vector<SdlPtr<SDL_Texture>> mPages;
    std::unordered_map<uint64_t, Glyph> mGlyphs;
    std::vector<Missing> mMissing;
    SDL_Point mCursor{};
    int mRowHeight = 0;
    int mMadeCount = 0;
    // Changes whenever the letters are thrown away, and so what a memo points to.
    unsigned mVersion;
};

}  // namespace gf
