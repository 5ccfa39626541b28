#pragma once

#include "engine/assets/Sprite.h"
#include "engine/data/Enum.h"
#include "engine/render/PictureMemo.h"
#include "engine/ui/Graphic.h"

namespace gf {

// Where a partly filled image starts. The radial ones start at twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };
GF_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

// A picture stretched over the node, nine-sliced if the picture is, and tinted by the colour.
// Layout fields: sprite; keepAspect (fit inside the node undistorted); solid (a flat rectangle, where there is no
// sprite; otherwise nothing is drawn); fill (0 to 1) and fillFrom; greyed; additive.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    // The one shown: the override, if there is one.
    Sprite GetSprite() const { return mOverride ? mOverride : mSprite; }
    void SetSprite(Sprite sprite);
    // Shown in place of the layout's sprite until it is cleared with an empty one.
    void SetOverrideSprite(Sprite sprite);
    // Gives the node the sprite's own size.
    void SetNativeSize();
    Vec2 NativeSize() const { return GetSprite().NativeSize() / PixelsPerUnit(); }

    float FillAmount() const { return mFill; }
    void SetFillAmount(float amount) { mFill = amount > 0 ? Clamp01(amount) : 0; }

    // Seams for the tests: nothing in the game calls these.
    bool IsGreyed() const { return mGreyed; }

protected:
    virtual float PixelsPerUnit() const { return 1; }

private:
    void Draw(Painter& painter) override;

    Sprite mSprite, mOverride;
    float mFill = 1;
    FillFrom mFillFrom = FillFrom::Left;
    bool mKeepAspect = false, mSolid = false, mGreyed = false, mAdditive = false;
    PictureMemo mMemo;
};

// An image for the world, where 100 of its pixels make a unit. While its node has no size, it is drawn at the native
// size of whichever sprite it shows.
class SpriteRenderer : public Image {
protected:
    float PixelsPerUnit() const override;
};

}  // namespace gf
