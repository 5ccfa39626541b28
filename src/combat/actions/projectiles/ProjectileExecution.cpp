/*
 * Takes a projectile from its hidden scene object through the start delay to its flight, and gives
 * the derived executions their geometry. A derived class calls Launch first; Update then counts
 * down the wait, shows the object once and hands each later tick to Fly. Until Launch has set
 * mEffect, Update does nothing and the helpers that read its position must not be called.
 */
#include "combat/actions/projectiles/ProjectileExecution.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "combat/engine/BattleContext.h"
#include "combat/engine/effects/EffectBase.h"
#include "combat/engine/effects/EffectEntity.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/scene/Node.h"
#include "framework/core/AudioManager.h"

namespace gf::Brav::Combat {

namespace {

// Added to the opponent's position, so that bullets aim at the body and not at the ground.
constexpr float kBreastHeight = 0.8f;

}  // namespace

void BulletAction::Describe(Fields& fields) {
    HitAction::Describe(fields);
    GF_FIELDS(fields, mBulletRes, mScale);
}

void ProjectileExecution::Awake() {
    // A death ends the fight and stops battle time, which would leave the object hanging in the air.
    mOnFightOver = Battle().OnUnitDead.Add([this](UnitEntity&) { EndExecute(); });
}

void ProjectileExecution::Launch(const BulletAction& bullet, Vec3 scale, float startDelay) {
    if (!bullet.mBulletRes) {
        Log::Error("action '{}' has no mBulletRes", bullet.Label());
        EndExecute();
        return;
    }
    // Kept as a pointer and read again when the object appears, so the record must live as long as
    // this execution.
    mBullet = &bullet;
    mWaitTime = startDelay;
    mEffect = CreateObject(*bullet.mBulletRes, bullet.mStartPosition, scale);
}

void ProjectileExecution::Update(float dt) {
    ActionExecutionEntity::Update(dt);
    if (mIsEnded || !mEffect) return;
    // The tick that uses up the wait still returns. A wait of 0.5 with ticks of 0.25 takes two
    // ticks, and the object appears on the third.
    if (mWaitTime > 0) {
        mWaitTime -= dt;
        return;
    }
    // OnAppear runs before the first Fly in the same tick, so it can prepare what Fly needs.
    if (!std::exchange(mAlreadyAppear, true)) {
        mEffect->SetActive(true);
        PlaySound();
        OnAppear();
    }
    Fly(dt);
}

void ProjectileExecution::PlaySound() {
    // Without a delay it must not wait for the next tick, which a bullet that hits at once does not live to see.
    if (mBullet->mAudioDelayTime > 0) {
        PlaySoundAfter(mBullet->mAudioClip, mBullet->mAudioDelayTime);
    } else if (mBullet->mAudioClip) {
        AudioManager::PlaySound(mBullet->mAudioClip);
    }
}

void ProjectileExecution::OnDestroy() {
    // The handler captures this, so it must not outlive the execution.
    Battle().OnUnitDead.Remove(mOnFightOver);
    if (mEffect) mEffect->Destroy();
    ActionExecutionEntity::OnDestroy();
}

Ref<Node> ProjectileExecution::CreateObject(const Node& source, Vec3 position, Vec3 scale) const {
    const Ref<Node> node = Instantiate(source, Battle().mBattleRoot);
    node->SetActive(false);
    node->SetWorldPosition(position);
    node->SetLocalScale(scale);
    SetPlaybackSpeed(*node, Battle().mTimeScale);
    return node;
}

Vec3 ProjectileExecution::Facing(float scale) const {
    return {scale * mExecutor->Forward(), scale, scale};
}

float ProjectileExecution::Heading(float degrees) const {
    // Mirrors the angle left to right: 30 becomes 150, which climbs just as steeply.
    return mExecutor->Forward() > 0 ? degrees : 180 - degrees;
}

void ProjectileExecution::Advance(float degrees, float length) {
    const float radians = glm::radians(degrees);
    mEffect->SetWorldPosition(mEffect->WorldPosition() + Vec3(std::cos(radians), std::sin(radians), 0) * length);
}

void ProjectileExecution::ShowEffect(const EffectConfig& effect, Vec3 position) const {
    EffectEntity::Spawn(effect, *mExecutor, *mExecutor, position);
}

float ProjectileExecution::GetTargetDest() const {
    return RoosterExecution::GetTargetDest(mEffect->WorldPosition().x);
}

float ProjectileExecution::GetTargetDistance() const {
    // This check must come first, since Target() is dereferenced below and may be null.
    if (GetTargetDest() == kFar) return kFar;
    return glm::distance(Vec2(mEffect->WorldPosition()), Vec2(Target()->mPosition()) + Vec2(0, kBreastHeight));
}

}  // namespace gf::Brav::Combat
