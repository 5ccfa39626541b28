#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/PictureMemo.h"
#include "engine/ui/Graphic.h"

namespace gf {

// Throws copies of a sprite from random points of the node's rectangle, in the node's space and units.
// Layout fields: sprite; burst (thrown each time the node becomes active); rate (per second); prewarm; gravity ("x y");
// drag (per second); endScale; fadeOut (the last share of the life); alignToPath; additive; and the ranges, each
// "min max": life, speed, angle (degrees, 90 is up), spin (degrees a second), particleSize (width).
class Particles : public Graphic {
public:
    void Describe(Fields& fields) override;

    void SetSprite(Sprite sprite) { mSprite = sprite; }
    void SetPlaybackSpeed(float speed) { mPlaybackSpeed = speed; }
    void Emit(int count);

protected:
    void OnEnable() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float rotation, spin, size, age, life;
    };

    void Animate() override;
    void Draw(Painter& painter) override;
    void Advance(float deltaTime);

    Sprite mSprite;
    int mBurst = 0;
    float mRate = 0, mDrag = 0, mEndScale = 1, mFadeOut = 0.3f;
    Vec2 mGravity, mLife{1, 1}, mSpeed, mAngle{0, 360}, mSpin, mSize{32, 32};
    bool mPrewarm = false, mAlignToPath = false, mAdditive = false;

    std::vector<Particle> mParticles;
    float mPlaybackSpeed = 1;
    float mOwed = 0;
    PictureMemo mMemo;
};

}  // namespace gf
