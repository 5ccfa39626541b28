#include "engine/render/Painter.h"

#include <array>

#include "engine/render/Renderer.h"

namespace gf {
namespace {

using Mesh = Renderer::Mesh;

constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

// The part of the rectangle that a straight fill leaves.
Rect Filled(Rect rect, FillFrom from, float amount) {
    const Vec2 missing = rect.Size() * (1 - amount);
    if (from == FillFrom::Left) rect.max.x -= missing.x;
    if (from == FillFrom::Right) rect.min.x += missing.x;
    if (from == FillFrom::Bottom) rect.max.y -= missing.y;
    if (from == FillFrom::Top) rect.min.y += missing.y;
    return rect;
}

Vec2 UvAt(const Rect& textured, Vec2 point) {
    const Vec2 fraction = glm::clamp((point - textured.min) / textured.Size(), 0.0f, 1.0f);
    return {fraction.x, 1 - fraction.y};
}

void AddSliced(Mesh& mesh, const Picture& picture, const Rect& rect, float pixelsPerUnit) {
    // Borders that do not fit are squeezed.
    const Vec2 borders = glm::max(picture.sliceMin + picture.sliceMax, Vec2(1)) / pixelsPerUnit;
    const Vec2 squeeze = glm::min(rect.Size() / borders, Vec2(1)) / pixelsPerUnit;
    const std::array places{rect.min, rect.min + picture.sliceMin * squeeze, rect.max - picture.sliceMax * squeeze,
                            rect.max};
    const std::array uvs{kWholeTexture.min, kWholeTexture.At(picture.sliceMin / picture.size),
                         kWholeTexture.At(1.0f - picture.sliceMax / picture.size), kWholeTexture.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}};
            if (!cell.IsEmpty()) mesh.AddQuad(cell, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

// A pie slice of the rectangle: from twelve o'clock, past each corner on the way.
void AddSector(Mesh& mesh, const Rect& rect, float amount, float direction) {
    const auto addEdgePoint = [&](float turns) {
        const Vec2 ray{std::sin(glm::radians(360 * turns)) * direction, std::cos(glm::radians(360 * turns))};
        const Vec2 point = rect.At(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
        mesh.AddFanPoint(point, UvAt(rect, point));
    };
    mesh.AddFanPoint(rect.Center(), {0.5f, 0.5f});
    addEdgePoint(0);
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < amount) addEdgePoint(corner);
    }
    addEdgePoint(amount);
}

// Stretched far more one way than the other, a picture is a gradient or a strip and needs no more detail for it.
float StretchOf(const Picture& picture, const Rect& rect) {
    const Vec2 stretch = rect.Size() / picture.size;
    return std::min(std::max(stretch.x, stretch.y), 2 * std::min(stretch.x, stretch.y));
}

// While preparing: what may later be drawn in the sprite's place.
void PrepareVariants(PictureCache& pictures, const std::vector<Sprite>* swaps, Sprite sprite,
                     PictureCache::Request request, FillFrom fillFrom) {
    // Swaps are shown in its place, and so at its size.
    if (swaps && std::ranges::find(*swaps, sprite) != swaps->end()) {
        for (const Sprite& swap : *swaps) {
            if (swap) pictures.Get(swap.Source(), request);
        }
    }
    // A radial fill that is full now is a pie slice, and so untrimmed, once it runs down.
    if (fillFrom >= FillFrom::Clockwise && request.trimmed) {
        request.trimmed = false;
        pictures.Get(sprite.Source(), request);
    }
}

}  // namespace

void Painter::ClipToNode() {
    mClip = mClip.Intersection(mToWindow.Apply(mNodeRect));
}

void Painter::ScaleAboutCenter(float scale) {
    mToWindow = mToWindow * Affine{{scale, 0}, {0, scale}, mNodeRect.Center() * (1 - scale)};
}

void Painter::EnterInterface(const Affine& toScreen) {
    mToWindow = mRenderer->ScreenToWindow() * toScreen;
    mDepth = std::numeric_limits<float>::lowest();
    mIsInterface = true;
}

// In whole octaves of the unscaled size, so that something that grows or pulses is not rasterised again and again.
float Painter::Resolution() const {
    constexpr float kMostEnlarged = 1.25f;
    const float usual = mRenderer->ScreenToWindow().x.x;
    const float longest = std::max(glm::dot(mToWindow.x, mToWindow.x), glm::dot(mToWindow.y, mToWindow.y));
    const float octave = std::ceil(std::log2(std::sqrt(longest) / (usual * kMostEnlarged))) +
                         (mPreparing ? mPreparing->octavesAbove : 0);
    return usual * std::exp2(std::max(octave, -3.0f));
}

bool Painter::IsPassedOver(bool isLetter) const {
    return mPreparing && mPreparing->isLettersOnly && !isLetter;
}

void Painter::DrawSprite(Sprite sprite, Rect rect, const SpriteStyle& style, const Affine& placement) const {
    Mesh mesh{.toWindow = mToWindow * placement, .color = mTint * style.color};
    if (rect.IsEmpty() || style.fill <= 0 || (mesh.color.a <= 0 && !mPreparing) || IsPassedOver(false)) return;
    if (mesh.toWindow.Apply(rect).Intersection(mClip).IsEmpty()) return;
    mesh.blend = style.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;

    const bool isSector = style.fill < 1 && style.fillFrom >= FillFrom::Clockwise;
    const bool isSliced = sprite && sprite.Source().IsSliced() && !isSector;
    const Rect filled = Filled(rect, style.fillFrom, style.fill);
    Rect textured = rect;
    bool isOpaque = true;
    if (sprite) {
        const float stretch = isSliced ? 1 / style.pixelsPerUnit : StretchOf(sprite.Source(), rect);
        const PictureCache::Request request{Resolution() * stretch, style.greyed, !isSliced && !isSector};
        const auto& raster = mRenderer->Pictures().Get(sprite.Source(), request, style.memo);
        if (mPreparing) PrepareVariants(mRenderer->Pictures(), mPreparing->swaps, sprite, request, style.fillFrom);
        if (!raster.texture) return;
        mesh.texture = raster.texture.get();
        mesh.texturePart = raster.place;
        textured = {rect.At(raster.part.min), rect.At(raster.part.max)};
        isOpaque = raster.isOpaque;
    }
    if (isOpaque && mesh.color.a >= 1 && !style.additive) mesh.blend = SDL_BLENDMODE_NONE;

    mRenderer->Begin(mesh, mClip, mDepth);
    if (isSector) {
        AddSector(mesh, rect, style.fill, style.fillFrom == FillFrom::Clockwise ? 1 : -1);
    } else if (isSliced) {
        // A bar keeps its rounded end however full it is.
        AddSliced(mesh, sprite.Source(), filled, style.pixelsPerUnit);
    } else if (const Rect shown = textured.Intersection(filled); !shown.IsEmpty()) {
        mesh.AddQuad(shown, {UvAt(textured, shown.min), UvAt(textured, shown.max)});
        if (mesh.blend == SDL_BLENDMODE_NONE && mesh.toWindow.x.y == 0 && mesh.toWindow.y.x == 0) {
            mRenderer->NoteOpaque(mesh.toWindow.Apply(shown).Intersection(mClip));
        }
    }
}

void Painter::DrawGlyph(const GlyphStyle& style, Vec2 pen, Color color, GlyphMemo* memo) const {
    constexpr float kLargestPixelSize = 400;
    const Vec2 penInWindow = mToWindow.Apply(pen);
    const Rect reach = mToWindow.Apply(Rect{pen - style.size, pen + 2 * style.size});
    if ((color.a <= 0 && !mPreparing) || reach.Intersection(mClip).IsEmpty() || IsPassedOver(true)) return;

    const float resolution = std::min(Resolution(), kLargestPixelSize / style.size);
    const int pixelSize = std::max(static_cast<int>(std::lround(style.size * resolution)), 1);
    const int outline = style.outline > 0 ? std::max(static_cast<int>(std::lround(style.outline * resolution)), 1) : 0;
    const GlyphAtlas::Glyph& glyph = mRenderer->Glyphs().Get(style.face, style.code, pixelSize, outline, memo);
    // A number that shows one digit will show the others.
    if (mPreparing && style.code >= '0' && style.code <= '9') {
        for (char32_t digit = '0'; digit <= '9'; ++digit) {
            mRenderer->Glyphs().Get(style.face, digit, pixelSize, outline);
        }
    }
    if (!glyph.page) return;

    // From the glyph's pixels. Drawn one to one, it is sharp only on the window's own grid.
    Affine toWindow{mToWindow.x / resolution, mToWindow.y / resolution, penInWindow};
    if (std::abs(toWindow.x.x - 1) < 0.01f) toWindow.origin = glm::round(toWindow.origin);
    Mesh mesh{.toWindow = toWindow, .color = mTint * color, .texture = glyph.page};
    mRenderer->Begin(mesh, mClip, mDepth);
    mesh.AddQuad(glyph.box, glyph.uv);
}

void Painter::FillFan(std::span<const Vec2> points, Color color) const {
    Mesh mesh{.toWindow = mToWindow, .color = mTint * color};
    mRenderer->Begin(mesh, mClip, mDepth);
    for (const Vec2& point : points) mesh.AddFanPoint(point, {});
}

}  // namespace gf
