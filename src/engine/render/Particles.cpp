/*
 * Simulates a shower of sprites and draws it, holding the live particles in one list that
 * emitting, ageing and drawing share. Each animated frame moves what is there, drops what has
 * outlived its life and then emits what the rate owes, so new particles are first moved a step
 * later. Enabling starts the list afresh, optionally runs the same step ahead of time, and adds
 * the burst last.
 */
#include "engine/render/Particles.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace gf {
namespace {

float Pick(Vec2 range) {
    return Random::Cosmetic().Range(range.x, range.y);
}

}  // namespace

void Particles::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.AddAll("sprite, burst, rate, prewarm, gravity, drag, endScale, fadeOut, alignToPath, additive", mSprite,
                  mBurst, mRate, mPrewarm, mGravity, mDrag, mEndScale, mFadeOut, mAlignToPath, mAdditive);
    fields.AddAll("life, speed, angle, spin, particleSize", mLife, mSpeed, mAngle, mSpin, mSize);
}

void Particles::Emit(int count) {
    if (count <= 0) return;
    const Rect area = GetNode().LocalRect();
    for (int i = 0; i < count; ++i) {
        const Vec2 position = area.At({Pick({0, 1}), Pick({0, 1})});
        const float angle = glm::radians(Pick(mAngle));
        const Vec2 velocity = Vec2(std::cos(angle), std::sin(angle)) * Pick(mSpeed);
        // Without spin the sprites stay upright; with it they also start at random angles.
        const float rotation = mSpin == Vec2() ? 0 : Pick({0, 360});
        mParticles.push_back({position, velocity, rotation, Pick(mSpin), Pick(mSize), 0, Pick(mLife)});
    }
}

void Particles::OnEnable() {
    constexpr float kWarmingStep = 0.05f;
    mParticles.clear();
    // Steps through the longest life, so that the shower looks already under way: a life of 1
    // second takes about 20 steps. Playback speed plays no part here.
    for (float time = 0; mPrewarm && time < mLife.y; time += kWarmingStep) Advance(kWarmingStep);
    Emit(mBurst);
}

void Particles::Animate() {
    Advance(Time::Delta() * mPlaybackSpeed);
}

void Particles::Advance(float deltaTime) {
    for (Particle& particle : mParticles) {
        // Drag pulls the velocity towards gravity divided by drag: 100 and 2 settle at 50.
        particle.velocity += (mGravity - particle.velocity * mDrag) * deltaTime;
        particle.position += particle.velocity * deltaTime;
        particle.rotation += particle.spin * deltaTime;
        particle.age += deltaTime;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });
    // The fraction is carried over, so that low rates still emit: at 30 a second, steps of 0.05
    // owe 1.5, giving one particle, then two.
    mOwed += mRate * deltaTime;
    Emit(static_cast<int>(mOwed));
    mOwed -= std::floor(mOwed);
}

void Particles::Draw(Painter& painter) {
    if (!mSprite) return;
    // Drawn in one size and scaled, so that all the particles share one texture.
    const Vec2 half = mSprite.NativeSize() / mSprite.NativeSize().x * mSize.y * 0.5f;
    // Before any is emitted, one stands for them all, so that their texture can be made ahead.
    if (mParticles.empty() && painter.IsPreparing()) {
        painter.DrawSprite(mSprite, {-half, half}, {.color = GetColor(), .additive = mAdditive, .memo = &mMemo});
    }
    for (const Particle& particle : mParticles) {
        const float progress = particle.age / particle.life;
        // With a fadeOut of 0.3, a particle is opaque until 0.7 of its life and half faded at
        // 0.85.
        const float alpha = mFadeOut > 0 ? Clamp01((1 - progress) / mFadeOut) : 1;
        const float angle =
            mAlignToPath ? std::atan2(particle.velocity.y, particle.velocity.x) : glm::radians(particle.rotation);
        // Scales down from the largest width: a particle of 16 in a range up to 32 starts at 0.5.
        const Vec2 right =
            Vec2(std::cos(angle), std::sin(angle)) * (particle.size / mSize.y * Lerp(1.0f, mEndScale, progress));
        painter.DrawSprite(mSprite, {-half, half},
                           {.color = GetColor().WithAlpha(Alpha() * alpha), .additive = mAdditive, .memo = &mMemo},
                           {right, {-right.y, right.x}, particle.position});
    }
}

}  // namespace gf
