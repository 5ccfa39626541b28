#include "engine/render/Fonts.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unordered_map>
#include <utility>

namespace gf::Fonts {
namespace {

constexpr int kMeasuringSize = 1000;
constexpr char32_t kZeroWidthSpace = 0x200b;

// Two copies of one face: changing a font's size empties its caches, so the measuring one keeps its size.
struct Typeface {
    // The file, which both read from memory: read from the disk letter by letter, it took most of a letter's time.
    std::unique_ptr<const std::string> file;
    TTF_Font* measuring;
    TTF_Font* drawing;
    // What the drawing one is set to. Setting it again, even to the same, costs more than drawing a small letter.
    int pixelSize = 0, outline = 0;
};

std::string FindFontFile(std::string_view fileName, std::string_view package) {
    namespace fs = std::filesystem;
    const char* home = SDL_getenv("HOME");
    for (const fs::path& folder : {fs::path("/usr/share/fonts"), fs::path("/usr/local/share/fonts"),
                                   fs::path(home ? home : "") / ".local/share/fonts"}) {
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
            if (entry.path().filename() == fileName) return entry.path();
        }
    }
    throw std::runtime_error(fmt::format("the font {} is missing; install the package {}", fileName, package));
}

TTF_Font* OpenFont(const std::string& file) {
    return TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, kMeasuringSize);
}

Typeface OpenTypeface(std::string_view fileName, std::string_view package) {
    const std::string path = FindFontFile(fileName, package);
    if (!TTF_WasInit()) TTF_Init();
    auto file = std::make_unique<const std::string>(
        (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str());
    Typeface face{.measuring = OpenFont(*file), .drawing = OpenFont(*file)};
    face.file = std::move(file);
    if (!face.measuring || !face.drawing) throw std::runtime_error(fmt::format("{}: {}", path, TTF_GetError()));
    TTF_SetFontHinting(face.measuring, TTF_HINTING_NONE);
    TTF_SetFontHinting(face.drawing, TTF_HINTING_NONE);
    return face;
}

Typeface& TypefaceFor(FontFace face, char32_t code) {
    static Typeface body = OpenTypeface("wqy-microhei.ttc", "fonts-wqy-microhei");
    static Typeface title = OpenTypeface("SmileySans-Oblique.ttf", "fonts-smiley-sans");
    if (!TTF_GlyphIsProvided32(title.measuring, code)) return body;
    return face == FontFace::Title || !TTF_GlyphIsProvided32(body.measuring, code) ? title : body;
}

bool IsBlank(char32_t code) {
    return code < ' ' || code == kZeroWidthSpace;
}

}  // namespace

void Open() {
    TypefaceFor(FontFace::Body, ' ');
}

bool HasGlyph(char32_t code) {
    return IsBlank(code) || TTF_GlyphIsProvided32(TypefaceFor(FontFace::Body, code).measuring, code);
}

float Advance(FontFace face, char32_t code) {
    static std::array<std::unordered_map<char32_t, float>, 2> known;
    const auto [entry, isNew] = known[static_cast<int>(face)].try_emplace(code, 0.0f);
    if (isNew && !IsBlank(code)) {
        int advance = 0;
        TTF_GlyphMetrics32(TypefaceFor(face, code).measuring, code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

RenderedGlyph Render(FontFace face, char32_t code, int pixelSize, int outline) {
    if (IsBlank(code)) return {};
    Typeface& typeface = TypefaceFor(face, code);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(typeface.measuring, code, &left, &right, &bottom, &top, nullptr);
    if (std::exchange(typeface.pixelSize, pixelSize) != pixelSize) TTF_SetFontSize(typeface.drawing, pixelSize);
    if (std::exchange(typeface.outline, outline) != outline) TTF_SetFontOutline(typeface.drawing, outline);
    return {TTF_RenderGlyph32_Blended(typeface.drawing, code, {255, 255, 255, 255}),
            Vec2(left + right, bottom + top) * (0.5f * static_cast<float>(pixelSize) / kMeasuringSize)};
}

}  // namespace gf::Fonts
