#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/render/Sdl.h"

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
        SdlPtr<SDL_Texture> texture;  // Null while it is missing, and for a picture that is blank or broken.
        Rect part;                    // What the texture covers, in fractions of the picture, y up.
        bool isOpaque = false;
        Request made;
        size_t bytes = 0;
        int lastFrame = 0;
    };

    explicit PictureCache(SDL_Renderer* renderer) : mRenderer(renderer) {}

    const Raster& Get(const Picture& picture, Request request);
    // Makes what Get has found missing, all at once, and answers whether there was any.
    bool RasteriseMissing();
    // Frees the longest unused textures once they take more room than a window of that many pixels warrants.
    void BeginFrame(float windowPixels);
    // Each was waited for by the frame that wanted it.
    int MadeCount() const { return mMadeCount; }

private:
    void Upload(SDL_Surface& surface, Raster& raster) const;

    SDL_Renderer* mRenderer;
    std::unordered_map<const Picture*, std::list<Raster>> mRasters;
    std::vector<std::pair<const Picture*, Raster*>> mMissing;
    size_t mBytes = 0;
    int mFrame = 0;
    int mMadeCount = 0;
    float mWindowPixels = 0;
};

}  // namespace gf
