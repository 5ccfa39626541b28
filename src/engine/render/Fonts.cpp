#include "engine/render/Fonts.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace gf::Fonts {
namespace {

constexpr int kMeasuringSize = 1000;
constexpr char32_t kZeroWidthSpace = 0x200b;

// A file mapped read-only into memory, for as long as this lives. Only the pages that are read take memory.
class MappedFile {
public:
    explicit MappedFile(const std::string& path) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (descriptor < 0 || fstat(descriptor, &status) != 0) {
            const int error = errno;
            if (descriptor >= 0) close(descriptor);
            throw std::runtime_error(fmt::format("{}: {}", path, std::strerror(error)));
        }
        mSize = static_cast<size_t>(status.st_size);
        void* mapped = mSize == 0 ? MAP_FAILED : mmap(nullptr, mSize, PROT_READ, MAP_PRIVATE, descriptor, 0);
        const int error = errno;
        close(descriptor);
        if (mapped == MAP_FAILED)
            throw std::runtime_error(fmt::format("{}: {}", path, mSize == 0 ? "empty" : std::strerror(error)));
        mData = static_cast<const char*>(mapped);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() { munmap(const_cast<char*>(mData), mSize); }

    const char* data() const { return mData; }
    size_t size() const { return mSize; }

private:
    const char* mData = nullptr;
    size_t mSize = 0;
};

// Two copies of one face: changing a font's size empties its caches, so the measuring one keeps its size.
struct Typeface {
    // The file, which both read from memory: read from the disk letter by letter, it took most of a letter's time.
    // Mapped, not copied: of its megabytes, the letters in use touch a part.
    std::unique_ptr<const MappedFile> file;
    TTF_Font* measuring;
    TTF_Font* drawing;
    // What the drawing one is set to. Setting it again, even to the same, costs more than drawing a small letter.
    int pixelSize = 0, outline = 0;
};

struct Family {
    const char* name;
    const char* package;
};

Family FamilyOf(FontFace face) {
    return face == FontFace::Title ? Family{"Smiley Sans", "fonts-smiley-sans"}
                                   : Family{"WenQuanYi Micro Hei", "fonts-wqy-microhei"};
}

using FontConfig = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

// Fontconfig looks where the desktop's own programs do: the system's folders, XDG_DATA_DIRS, ~/.fonts. Its
// configuration is read afresh, since fonts are looked up only while the game opens.
FontConfig ReadFontConfig() {
    return {FcInitLoadConfigAndFonts(), &FcConfigDestroy};
}

std::optional<FontFile> Lookup(FcConfig* config, const char* family) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), &FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(
        FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), &FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(config, pattern.get(), wanted.get()),
                                                                        &FcFontSetDestroy);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        return FontFile{reinterpret_cast<const char*>(file), index};
    }
    return std::nullopt;
}

TTF_Font* OpenFont(const MappedFile& file, int index) {
    return TTF_OpenFontIndexRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, kMeasuringSize,
                               index);
}

Typeface OpenTypeface(const FontFile& found) {
    if (!TTF_WasInit()) TTF_Init();
    auto file = std::make_unique<const MappedFile>(found.path);
    Typeface face{.measuring = OpenFont(*file, found.index), .drawing = OpenFont(*file, found.index)};
    face.file = std::move(file);
    if (!face.measuring || !face.drawing) throw std::runtime_error(fmt::format("{}: {}", found.path, TTF_GetError()));
    TTF_SetFontHinting(face.measuring, TTF_HINTING_NONE);
    TTF_SetFontHinting(face.drawing, TTF_HINTING_NONE);
    return face;
}

struct Typefaces {
    Typeface body, title;
};

// Both, or an error that names each font that is missing.
Typefaces OpenTypefaces() {
    const FontConfig config = ReadFontConfig();
    std::array<std::optional<FontFile>, 2> files;
    std::vector<std::string> missing;
    for (const FontFace face : {FontFace::Body, FontFace::Title}) {
        const Family family = FamilyOf(face);
        files[static_cast<int>(face)] = Lookup(config.get(), family.name);
        if (!files[static_cast<int>(face)])
            missing.push_back(fmt::format("{} (in the package {})", family.name, family.package));
    }
    if (!missing.empty()) throw std::runtime_error(fmt::format("fonts are missing: {}", fmt::join(missing, ", ")));
    return {OpenTypeface(*files[static_cast<int>(FontFace::Body)]),
            OpenTypeface(*files[static_cast<int>(FontFace::Title)])};
}

Typeface& TypefaceFor(FontFace face, char32_t code) {
    static Typefaces opened = OpenTypefaces();
    Typeface &body = opened.body, &title = opened.title;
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
