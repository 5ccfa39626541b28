#pragma once

namespace gf {

struct Picture;

// What a drawing component keeps of the raster that the picture cache found for it last. Asked for the same picture in
// the same way while the cache holds the same rasters as then, the cache answers with that raster without searching.
// Only PictureCache reads or writes it.
class PictureMemo {
    friend class PictureCache;

    const Picture* mPicture = nullptr;
    float mScale = 0;
    bool mGreyed = false, mTrimmed = false;
    // The cache's own record, as it was found.
    void* mRaster = nullptr;
    unsigned mVersion = 0;
};

}  // namespace gf
