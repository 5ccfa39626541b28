#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/GlyphMemo.h"
#include "engine/render/PictureMemo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gf {

class Renderer;

// What a component draws with. Coordinates are in its node's space; each node gets a copy of its parent's painter.
class Painter {
public:
    struct SpriteStyle {
        Color color;
        float fill = 1;
        FillFrom fillFrom = FillFrom::Left;
        float pixelsPerUnit = 1;
        bool greyed = false, additive = false;
        // Kept by the caller from one frame to the next, so that drawing the same picture again looks nothing up.
        PictureMemo* memo = nullptr;
    };
    struct GlyphStyle {
        FontFace face;
        char32_t code;
        float size, outline;
    };

    const Rect& NodeRect() const { return mNodeRect; }
    // Making ready what would be drawn, rather than drawing: see Renderer::Prepare.
    bool IsPreparing() const { return mPreparing.has_value(); }

    // These hold for the rest of this node and for all below it.
    void Tint(Color color) { mTint = mTint * color; }
    void ClipToNode();
    void ScaleAboutCenter(float scale);
    void EnterInterface(const Affine& toScreen);

    // An empty sprite is a flat colour. `placement` moves the rectangle without changing the texture's resolution.
    void DrawSprite(Sprite sprite, Rect rect, const SpriteStyle& style, const Affine& placement = {}) const;
    // With a memo, kept by the caller from one frame to the next, drawing the same letter again looks nothing up.
    void DrawGlyph(const GlyphStyle& glyph, Vec2 pen, Color color, GlyphMemo* memo = nullptr) const;
    // Triangles that all share the first point.
    void FillFan(std::span<const Vec2> points, Color color) const;

private:
    friend class Renderer;

    explicit Painter(Renderer& renderer) : mRenderer(&renderer) {}
    // Texture pixels for each unit of the node's space.
    float Resolution() const;
    // While preparing, this pass leaves pictures alone.
    bool IsPassedOver(bool isLetter) const;

    Renderer* mRenderer;
    // To the window's pixels, y down; the clip is in those too.
    Affine mToWindow;
    Rect mClip, mNodeRect;
    Color mTint;
    float mDepth = 0;
    bool mIsInterface = false;
    // Set while preparing rather than drawing: see Renderer::Prepare.
    struct Preparing {
        // Pictures and letters are made that many octaves larger than they are shown; by some passes, letters only.
        int octavesAbove = 0;
        bool isLettersOnly = false;
        // Sprites that a component keeps to swap in, as a number does its digits: made wherever one of them is drawn.
        const std::vector<Sprite>* swaps = nullptr;
    };
    std::optional<Preparing> mPreparing;
};

}  // namespace gf
