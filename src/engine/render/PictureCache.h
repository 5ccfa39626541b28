#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/render/PictureMemo.h"
#include "engine/render/Sdl.h"
#include "engine/render/TextureAtlas.h"

namespace gf {

// Pictures rasterised on first use, at about the size shown, and kept while they are in use.
class PictureCache {
public:
    struct Request {
        float scale;  // Texture pixels for each pixel of the picture.
        bool greyed;
        bool trimmed;  // Without its transparent margins.
    };
    struct Raster {
        // Null while it is missing, and for a picture that is blank or broken. Small pictures share one.
        std::shared_ptr<SDL_Texture> texture;
        Rect part;                   // What the texture covers, in fractions of the picture, y up.
        Rect place{{0, 0}, {1, 1}};  // Where in the texture it lies, in fractions of it, y down.
        bool isOpaque = false;
        Request made;
        size_t bytes = 0;  // Of its texture, or of its room on a shared one.
        int lastFrame = 0;
    };

    explicit PictureCache(SDL_Renderer* renderer) : mRenderer(renderer), mAtlas(renderer) {}

    // With a memo, what was found is remembered there for the next time.
    const Raster& Get(const Picture& picture, Request request, PictureMemo* memo = nullptr);
    bool HasMissing() const { return !mMissing.empty(); }
    // Makes what Get has found missing, all at once, and answers whether there was any.
    bool RasteriseMissing();
    // Frees the longest unused textures once they take more room than a window of that many pixels warrants.
    void BeginFrame(float windowPixels);

    // Seams for the tests: nothing in the game calls these.
    // Each was waited for by the frame that wanted it.
    int MadeCount() const { return mMadeCount; }

private:
    // Makes the texture of that part of the surface.
    void Upload(SDL_Surface& surface, const SDL_Rect& kept, Raster& raster);

    SDL_Renderer* mRenderer;
    TextureAtlas mAtlas;
    std::unordered_map<const Picture*, std::list<Raster>> mRasters;
    std::vector<std::pair<const Picture*, Raster*>> mMissing;
    // Of all the rasters, shared textures or not. A page of the atlas stays while a raster on it does, so the pictures
    // that it holds are what sweeping can free; counting its empty room would sweep away what is still to be shown.
    size_t mBytes = 0;
    int mFrame = 0;
    int mMadeCount = 0;
    // Changes whenever a raster is added or freed, or the window's size changes, and so what a search would find.
    unsigned mVersion = 0;
    float mWindowPixels = 0;
};

}  // namespace gf
