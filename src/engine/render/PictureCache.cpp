#include "engine/render/PictureCache.h"

#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SvgRasteriser.h"

namespace gf {
namespace {

constexpr float kLongestSide = 4096;
// In windows' worth of pixels: the largest single texture, and all textures together.
constexpr float kLargestShare = 5;
constexpr float kBudgetShare = 7;
// A texture serves while it is within these factors of the size wanted. A big one is slow to redo, and so serves on.
constexpr float kMostEnlarged = 1.02f, kMostEnlargedIfBig = 1.7f, kMostReduced = 1.9f;

// Shared by every cache, so that a memo of one cache never matches another.
unsigned gLastVersion = 0;

std::span<Uint32> Pixels(SDL_Surface& surface) {
    return {static_cast<Uint32*>(surface.pixels), static_cast<size_t>(surface.pitch / 4) * surface.h};
}

void MakeGrey(SDL_Surface& surface) {
    for (Uint32& pixel : Pixels(surface)) {
        const Uint32 grey = ((pixel & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel >> 16 & 255) * 29) >> 8;
        pixel = (pixel & 0xff000000) | grey * 0x010101;
    }
}

// What of a picture's surface goes into its texture: all of it, or its ink with one clear pixel round it, to soften its
// edge when it is turned. Empty for a trimmed picture without ink.
SDL_Rect KeptPart(const SDL_Surface& surface, bool trimmed) {
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    if (!trimmed) return whole;
    const SDL_Rect ink = InkBounds(surface);
    if (ink.w == 0) return ink;
    const SDL_Rect padded{ink.x - 1, ink.y - 1, ink.w + 2, ink.h + 2};
    SDL_Rect kept;
    SDL_IntersectRect(&padded, &whole, &kept);
    return kept;
}

}  // namespace

const PictureCache::Raster& PictureCache::Get(const Picture& picture, Request request, PictureMemo* memo) {
    const float area = picture.size.x * picture.size.y;
    request.scale = std::min({request.scale, kLongestSide / std::max(picture.size.x, picture.size.y),
                              std::sqrt(kLargestShare * mWindowPixels / area)});
    if (memo && memo->mVersion == mVersion && memo->mPicture == &picture && memo->mScale == request.scale &&
        memo->mGreyed == request.greyed && memo->mTrimmed == request.trimmed) {
        Raster& remembered = *static_cast<Raster*>(memo->mRaster);
        remembered.lastFrame = mFrame;
        return remembered;
    }
    const bool isBig = area * request.scale * request.scale > mWindowPixels / 2;
    std::list<Raster>& rasters = mRasters[&picture];
    auto found = std::ranges::find_if(rasters, [&](const Raster& raster) {
        return raster.made.greyed == request.greyed && raster.made.trimmed == request.trimmed &&
               request.scale <= raster.made.scale * (isBig ? kMostEnlargedIfBig : kMostEnlarged) &&
               raster.made.scale <= request.scale * (isBig ? 2 * kMostReduced : kMostReduced);
    });
    if (found == rasters.end()) {
        found = rasters.insert(rasters.begin(), {.made = request});
        mMissing.emplace_back(&picture, &*found);
        mVersion = ++gLastVersion;
    }
    found->lastFrame = mFrame;
    if (memo) {
        memo->mPicture = &picture;
        memo->mScale = request.scale;
        memo->mGreyed = request.greyed;
        memo->mTrimmed = request.trimmed;
        memo->mRaster = &*found;
        memo->mVersion = mVersion;
    }
    return *found;
}

bool PictureCache::RasteriseMissing() {
    if (mMissing.empty()) return false;
    std::vector<SvgJob> jobs;
    for (const auto& [picture, raster] : mMissing) jobs.push_back({picture, raster->made.scale});
    std::vector<SDL_Rect> kept(jobs.size());
    const auto finish = [&](size_t i) {
        Raster& raster = *mMissing[i].second;
        Guarded("", [&] { Upload(*jobs[i].result, kept[i], raster); });
        mBytes += raster.bytes;
        // Its pixels are in the texture now.
        jobs[i].result.reset();
    };
    // A picture of a texture of its own has it made as soon as it is drawn, while the others are drawn. The small ones
    // go onto the shared pages in the order they were asked for, each once it and all before it are drawn: in the
    // order they happen to be drawn, they would pack less tightly, and differently from run to run.
    std::vector<bool> isDrawn(jobs.size());
    size_t nextInOrder = 0;
    RasteriseSvgs(jobs, [&](SvgJob& job) {
        const size_t i = &job - jobs.data();
        if (job.result) {
            kept[i] = KeptPart(*job.result, mMissing[i].second->made.trimmed);
            if (!TextureAtlas::Shares(kept[i].w, kept[i].h)) finish(i);
        }
        isDrawn[i] = true;
        for (; nextInOrder < jobs.size() && isDrawn[nextInOrder]; ++nextInOrder) {
            if (jobs[nextInOrder].result) finish(nextInOrder);
        }
    });
    mMadeCount += static_cast<int>(jobs.size());
    mMissing.clear();
    return true;
}

void PictureCache::Upload(SDL_Surface& surface, const SDL_Rect& kept, Raster& raster) {
    if (kept.w == 0) return;
    if (raster.made.greyed) MakeGrey(surface);

    const SDL_Rect whole{0, 0, surface.w, surface.h};
    const Vec2 size(whole.w, whole.h);
    raster.part = {Vec2(kept.x, whole.h - kept.y - kept.h) / size, Vec2(kept.x + kept.w, whole.h - kept.y) / size};
    raster.isOpaque = std::ranges::all_of(Pixels(surface), [](Uint32 pixel) { return pixel >> 24 == 255; });
    raster.bytes = size_t{4} * kept.w * kept.h;
    if (TextureAtlas::Piece piece = mAtlas.Add(surface, kept); piece.page) {
        raster.texture = std::move(piece.page);
        raster.place = piece.part;
        return;
    }
    raster.texture = Own(SDL_CreateTexture(mRenderer, surface.format->format, SDL_TEXTUREACCESS_STATIC, kept.w, kept.h),
                         "making a picture's texture");
    SDL_UpdateTexture(raster.texture.get(), nullptr, &Pixels(surface)[kept.y * (surface.pitch / 4) + kept.x],
                      surface.pitch);
}

void PictureCache::BeginFrame(float windowPixels) {
    constexpr int kFramesBetweenSweeps = 30;
    if (std::exchange(mWindowPixels, windowPixels) != windowPixels) mVersion = ++gLastVersion;
    if (++mFrame % kFramesBetweenSweeps != 0) return;
    const auto budget = static_cast<size_t>(4 * kBudgetShare * windowPixels);
    for (int age = 1 << 14; age > 1 && mBytes > budget; age /= 2) {
        for (auto& [picture, rasters] : mRasters) {
            rasters.remove_if([&](const Raster& raster) {
                const bool isStale = mFrame - raster.lastFrame > age;
                if (isStale) {
                    mBytes -= raster.bytes;
                    mVersion = ++gLastVersion;
                }
                return isStale;
            });
        }
    }
}

}  // namespace gf
