#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sdl.h"

namespace gf {

// Small pictures packed in rows into shared textures, so that a screen of icons and buttons takes few texture
// switches to draw. A page lives as long as a picture on it does.
class TextureAtlas {
public:
    struct Piece {
        std::shared_ptr<SDL_Texture> page;  // Null for a picture too big to share one.
        Rect part;                          // Where the picture lies on the page, in fractions of it, y down.
    };

    explicit TextureAtlas(SDL_Renderer* renderer) : mRenderer(renderer) {}

    // Copies that part of a surface of 32-bit RGBA onto a page.
    Piece Add(const SDL_Surface& surface, const SDL_Rect& part);
    // Whether a part of that size would go onto a page.
    static bool Shares(int width, int height);

private:
    std::shared_ptr<SDL_Texture> NewPage();
    std::shared_ptr<SDL_Texture> Reserve(int width, int height, SDL_Point& at);

    SDL_Renderer* mRenderer;
    // The page being filled. Those filled before stay while they are in use, and their room is not reused.
    std::weak_ptr<SDL_Texture> mPage;
    SDL_Point mCursor{};
    int mRowHeight = 0;
};

}  // namespace gf
