/*
 * Lays pictures out in a grid, and moves pixels between vectors and PNG files by way of SDL
 * surfaces.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/render/Sdl.h"

namespace gf {

Bitmap Bitmap::Sheet(const std::vector<Bitmap>& pictures, int columns) {
    constexpr int kGap = 6;
    constexpr uint32_t kBetween = 0xff202020;
    const int count = static_cast<int>(pictures.size());
    if (count == 0) return {};
    const int pitchX = pictures[0].width + kGap, pitchY = pictures[0].height + kGap;
    // The last column and row need no gap after them. Five pictures of 100 by 50 in 3 columns have
    // a pitch of 106 by 56, so the sheet is 3 * 106 - 6 = 312 wide and, with (5 + 2) / 3 = 2 rows,
    // 106 high. The columns must be at least 1, being a divisor.
    Bitmap sheet{std::min(columns, count) * pitchX - kGap, (count + columns - 1) / columns * pitchY - kGap};
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, kBetween);
    for (ptrdiff_t i = 0; i < count; ++i) {
        const Bitmap& picture = pictures[i];
        for (ptrdiff_t y = 0; y < picture.height; ++y) {
            std::copy_n(&picture.pixels[y * picture.width], picture.width,
                        &sheet.pixels[(i / columns * pitchY + y) * sheet.width + i % columns * pitchX]);
        }
    }
    return sheet;
}

Bitmap Bitmap::LoadPng(const std::string& file) {
    const auto loaded = Own(IMG_Load(file.c_str()), file);
    // One 32-bit value per pixel leaves no padding between rows, so the block below is copied in
    // one run.
    const auto surface = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), file);
    const auto* first = static_cast<const uint32_t*>(surface->pixels);
    return {surface->w, surface->h, {first, first + static_cast<ptrdiff_t>(surface->w) * surface->h}};
}

// The surface format has no alpha, so the file is written opaque.
void Bitmap::SavePng(const std::string& file) const {
    // The surface only borrows the pixels, and saving only reads them.
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height, 32,
                                                                width * 4, SDL_PIXELFORMAT_RGB888),
                             file);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error(file + ": " + SDL_GetError());
}

}  // namespace gf
