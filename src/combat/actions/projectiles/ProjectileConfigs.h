#pragma once

#include "combat/engine/actions/Action_CockRangeDamage.h"

namespace gf::Brav::Combat {

// The records that describe one projectile of a skill each. Times are seconds of battle time. Angles are degrees,
// counter-clockwise, with 0 straight ahead of the caster.

// How high above its origin an item goes: a fixed height or a random one.
struct PlacementY {
    void Describe(Fields& fields);
    float DrawOffsetY() const;

    bool mIsFixY = true;
    float mOffsetY = 0;
    Range mOffsetYRange;
};

// A place ahead of and above an origin, and a wait before the item shows there.
struct BulletCommonConfig : PlacementX, PlacementY {
    void Describe(Fields& fields);
    // `forward` is the caster's UnitEntity::Forward.
    Vec3 DrawOffset(float forward) const;
    // Ignores the two ranges.
    Vec3 FixedOffset(float forward) const { return {mOffsetX * forward, mOffsetY, 0}; }

    float mDelayTime = 0;
};

// A vortex of the tornado skill. They all start at once, whatever mDelayTime says.
using LJYKZConfig = BulletCommonConfig;

// A bullet of a common or vortex volley.
struct BulletSustainConfig : BulletCommonConfig {
    void Describe(Fields& fields);

    Sound mAudioClip;
    float mAudioDelayTime = 0;
};

struct BulletEmitConfig : PlacementY {
    void Describe(Fields& fields);

    float mDelayTime = 0;
};

// A straight flight, which always starts at the fixed offsets.
struct LineBulletConfig : BulletCommonConfig {
    void Describe(Fields& fields);

    float mStartDir = 0;
    float mStartSpeed = 10;
    // 0 is no limit.
    float mDurationTime = 4;

    // For a two-stage bullet: burst after mMoveLen along the ground, rather than on contact.
    bool mIsTarget = false;
    float mMoveLen = 0;
    float mScale = 1;
};

// A feather that flies off, turns and comes down mOffsetX ahead of its start.
struct FlyBulletConfig {
    void Describe(Fields& fields);

    float mDelayTime = 0;
    // Seconds of flight before it starts to turn.
    float mChangeTime = 0.3f;
    float mStartDir = 100;
    float mStartAngleSpeed = 360;
    float mStartSpeed = 10;
    // From the caster, and the same for both teams.
    float mStartPosX = 0;
    float mStartPosY = 0;
    float mOffsetX = 0;
};

// Which attack a shadow double shows: the peck, the jump scratch or the heavy bite.
enum class EffectActionType { Low, Normal, Heavy };
GF_ENUM(EffectActionType, Low, Normal, Heavy);

// A shadow double, which always stands at the fixed offsets.
struct ShadowCockConfig : BulletSustainConfig {
    void Describe(Fields& fields);

    float mScale = 0.6f;
    float mDamageRate = 1;
    float mDamageRange = 3;
    // From the start of its attack. An attack that is over sooner does not hit.
    float mDamageDelay = 1;
    float mDamageRepel = 0;
    // Froward mirrors the model, so that one drawn facing left looks the caster's way.
    EffectDirectionType EffectDirection = EffectDirectionType::None;
    EffectActionType EffectAction = EffectActionType::Low;
};

// What a two-stage bullet bursts into, placed from where it burst.
struct SecondStageConfig : BulletSustainConfig {
    void Describe(Fields& fields);

    // A factor on the first stage's damage.
    float mDamageRate = 1;
    float mDamageRange = 4;
    float mScale = 1;
};

struct CommonBulletConfig : SecondStageConfig {
    void Describe(Fields& fields);

    float mSustainTime = 0;
    float mDetonationTime = 0;
    float mDamageDelay = 0;
};

// This stage is silent.
struct SustainBulletConfig : SecondStageConfig {
    void Describe(Fields& fields);

    float mSustainTime = 4;
    float mDamageInterval = 4;
    float mAttractSpeed = 4;
    float mAttractRange = 4;
};

}  // namespace gf::Brav::Combat
