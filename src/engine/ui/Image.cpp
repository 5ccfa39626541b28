/*
 * Draws a sprite, or a flat rectangle, in its node. Draw settles the rectangle and passes it to
 * the painter with the fill, colour and effects; PixelsPerUnit, which a subclass may override,
 * scales the native size.
 */
#include "engine/ui/Image.h"

#include "engine/data/Fields.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace gf {

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.AddAll("sprite, fill, fillFrom, keepAspect, solid, greyed, additive", mSprite, mFill, mFillFrom, mKeepAspect,
                  mSolid, mGreyed, mAdditive);
}

void Image::SetSprite(Sprite sprite) {
    mSprite = sprite;
}

void Image::SetOverrideSprite(Sprite sprite) {
    mOverride = sprite;
}

void Image::SetNativeSize() {
    if (GetSprite()) GetNode().SetSize(NativeSize());
}

void Image::Draw(Painter& painter) {
    const Sprite sprite = GetSprite();
    if (!sprite && !mSolid) return;
    Rect rect = painter.NodeRect();
    const bool isUnsized = rect.Size() == Vec2();
    if (sprite && (isUnsized || mKeepAspect)) {
        const Vec2 native = NativeSize();
        // The smaller ratio fits both sides: a 200 by 100 sprite in a 300 by 300 node is scaled by
        // 1.5, to 300 by 150.
        const Vec2 size = isUnsized ? native : native * std::min(rect.Size().x / native.x, rect.Size().y / native.y);
        // Laid out around the pivot, which is the origin of the node's space.
        rect = {-size * GetNode().Pivot(), size * (Vec2(1) - GetNode().Pivot())};
    }
    painter.DrawSprite(sprite, rect, {GetColor(), mFill, mFillFrom, PixelsPerUnit(), mGreyed, mAdditive, &mMemo});
}

float SpriteRenderer::PixelsPerUnit() const {
    return kPixelsPerUnit;
}

}  // namespace gf
