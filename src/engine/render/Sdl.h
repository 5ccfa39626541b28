#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

// Owning pointers for SDL's objects. For the renderer's source files.
namespace gf {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Takes over what an SDL call made, or throws with SDL's reason.
template <typename T>
SdlPtr<T> Own(T* made, std::string_view attempt) {
    if (!made) throw std::runtime_error(std::string(attempt) + ": " + SDL_GetError());
    return SdlPtr<T>(made);
}

// The smallest rectangle that holds every visible pixel of a 32-bit surface.
SDL_Rect InkBounds(const SDL_Surface& surface);

}  // namespace gf
