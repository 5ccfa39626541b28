#pragma once

#include <functional>
#include <span>

#include "engine/assets/Picture.h"
#include "engine/render/Sdl.h"

namespace gf {

struct SvgJob {
    const Picture* picture;
    float scale;
    // Stays null for a broken picture, which is reported as a fault.
    SdlPtr<SDL_Surface> result;
};

// Rasterising is what a screen waits for when it first opens, so this shares the pictures, the big ones in bands, among
// all the cores. Each picture, as soon as it is done, is handed to `whenFinished` on the calling thread, while the
// other threads go on drawing: so that what the calling thread alone may do with it, such as making its texture, takes
// no time of its own. It returns when all are done.
void RasteriseSvgs(std::span<SvgJob> jobs, const std::function<void(SvgJob&)>& whenFinished = {});

// Rows `top` to `top + height` of a picture from its expanded shapes, drawn `scale` times its native size and `width`
// pixels wide. Throws if SDL cannot draw them.
SdlPtr<SDL_Surface> RasteriseRows(std::string_view shapes, Vec2 scale, int width, int top, int height,
                                  std::string_view path);

}  // namespace gf
