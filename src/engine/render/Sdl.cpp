/*
 * Finds the box round a surface's visible pixels by narrowing each row from both ends; a wholly
 * transparent surface gives an empty one.
 */
#include "engine/render/Sdl.h"

#include <algorithm>

namespace gf {

SDL_Rect InkBounds(const SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        // The pitch is in bytes and may exceed four times the width, so it sets the step between
        // rows.
        const auto* row = static_cast<const Uint32*>(surface.pixels) + static_cast<ptrdiff_t>(y) * (surface.pitch / 4);
        int first = 0, last = surface.w;
        while (first < last && !(row[first] & alpha)) ++first;
        while (first < last && !(row[last - 1] & alpha)) --last;
        if (first == last) continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return right > left ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

}  // namespace gf
