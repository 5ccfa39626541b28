/*
 * Lists the fields of each projectile record and draws the offsets at which items are placed. The
 * Describe of a derived record runs those of its bases first and then adds its own fields, so a
 * new field belongs in the list of the record that declares it.
 */
#include "combat/actions/projectiles/ProjectileConfigs.h"

#include "framework/util/RandomHelper.h"

namespace gf::Brav::Combat {

void PlacementY::Describe(Fields& fields) {
    GF_FIELDS(fields, mIsFixY, mOffsetY, mOffsetYRange);
}

// A random height is drawn anew on each call, so a caller that needs the same height twice must
// keep the result.
float PlacementY::DrawOffsetY() const {
    return mIsFixY ? mOffsetY : RandomHelper::RandomRange(mOffsetYRange.Start, mOffsetYRange.End);
}

void BulletCommonConfig::Describe(Fields& fields) {
    PlacementX::Describe(fields);
    PlacementY::Describe(fields);
    GF_FIELDS(fields, mDelayTime);
}

// Only the distance ahead is mirrored: 2 ahead and 1 up with a forward of -1 gives (-2, 1, 0).
Vec3 BulletCommonConfig::DrawOffset(float forward) const {
    return {DrawOffsetX() * forward, DrawOffsetY(), 0};
}

void BulletSustainConfig::Describe(Fields& fields) {
    BulletCommonConfig::Describe(fields);
    GF_FIELDS(fields, mAudioClip, mAudioDelayTime);
}

// Lists mDelayTime itself, because this record has a height but no BulletCommonConfig base.
void BulletEmitConfig::Describe(Fields& fields) {
    PlacementY::Describe(fields);
    GF_FIELDS(fields, mDelayTime);
}

void LineBulletConfig::Describe(Fields& fields) {
    BulletCommonConfig::Describe(fields);
    GF_FIELDS(fields, mStartDir, mStartSpeed, mDurationTime, mIsTarget, mMoveLen, mScale);
}

void FlyBulletConfig::Describe(Fields& fields) {
    GF_FIELDS(fields, mDelayTime, mChangeTime, mStartDir, mStartAngleSpeed, mStartSpeed, mStartPosX, mStartPosY,
              mOffsetX);
}

void ShadowCockConfig::Describe(Fields& fields) {
    BulletSustainConfig::Describe(fields);
    GF_FIELDS(fields, mScale, mDamageRate, mDamageRange, mDamageDelay, mDamageRepel, EffectDirection, EffectAction);
}

void SecondStageConfig::Describe(Fields& fields) {
    BulletSustainConfig::Describe(fields);
    GF_FIELDS(fields, mDamageRate, mDamageRange, mScale);
}

void CommonBulletConfig::Describe(Fields& fields) {
    SecondStageConfig::Describe(fields);
    GF_FIELDS(fields, mSustainTime, mDetonationTime, mDamageDelay);
}

void SustainBulletConfig::Describe(Fields& fields) {
    SecondStageConfig::Describe(fields);
    GF_FIELDS(fields, mSustainTime, mDamageInterval, mAttractSpeed, mAttractRange);
}

}  // namespace gf::Brav::Combat
