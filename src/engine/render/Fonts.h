#pragma once

#include <string>

#include "engine/ui/Text.h"

struct SDL_Surface;

// The two typefaces. A letter that the title face lacks comes from the body face.
namespace gf::Fonts {

struct FontFile {
    std::string path;
    int index;  // Of the face within a collection.
};
// Throws, naming each font that is not installed and its package. Happens on first use otherwise.
void Open();

bool HasGlyph(char32_t code);
// As a share of the font size.
float Advance(FontFace face, char32_t code);

struct RenderedGlyph {
    SDL_Surface* surface;  // The caller's to free; null for a letter without ink.
    Vec2 inkCenter;        // From the pen, in pixels, y up.
};
// The letter in white; or, with an outline width, only the band round its edge.
RenderedGlyph Render(FontFace face, char32_t code, int pixelSize, int outline);

}  // namespace gf::Fonts
