/*
 * Carries one shot from release to the camera's return. EmitBullet stores the callbacks, pauses
 * the field and starts the flight; Arrived plays the hit effect and then reports the landing. The
 * receiver of that report decides when FarCamera sends the camera back, which resumes the field
 * and calls the finish callback. mIsCanEmit is false for this whole stretch, and the running
 * tweens are kept in a list so that a shot can be stopped midway.
 */
#include "minigames/catching/sling/BulletController.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "framework/animation/AnimatorHelper.h"
#include "framework/core/AudioManager.h"
#include "minigames/catching/CatchState.h"

namespace gf {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kReturnSeconds = 0.5f;

// In degrees, from 0 to 180, between two points taken as arrows from the world's origin; 0 if either is the origin.
float AngleBetween(Vec3 from, Vec3 to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths == 0) return 0;
    // Rounding can push the quotient slightly past 1 or -1, where acos gives NaN; the clamp
    // prevents that.
    return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
}

}  // namespace

void BulletController::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mHitEffect, mBulletIcon, mBulletSpeed, mCameraSizeScale);
}

bool BulletController::IsCanEmit() const {
    return mIsCanEmit && Catching::Progress() == CatchProgressType::Playing;
}

// Also undoes the fade that Arrived left on the icon, and stops whatever the last shot still has
// running.
void BulletController::InitBullet() {
    ClearTweener();
    mBulletIcon->SetColor(kWhite);
    GetNode().SetLocalPosition(Vec3());
    GetNode().SetRotation(0);
}

void BulletController::EmitBullet(Vec3 target, Landed callBack, std::function<void()> finishCallBack) {
    mShootCallBack = std::move(callBack);
    mShootFinishCallBack = std::move(finishCallBack);
    const Vec3 origin = GetNode().WorldPosition();
    // The target's own depth is ignored, so the projectile stays in the plane it started from.
    mTargetPosition = {target.x, target.y, origin.z};
    const float turn = AngleBetween(origin, mTargetPosition);
    // AngleBetween gives no sign, so the side of the target supplies it: a target at x = -2 turns
    // the projectile by the negative angle.
    GetNode().SetRotation(mTargetPosition.x < 0 ? -turn : turn);

    Catching::PauseField();
    NearCamera();
    Catching::Report(Catching::AnalyticsStep::Shot);
    AudioManager::PlaySound("Sound/Shoot");
}

void BulletController::NearCamera() {
    // The tutorial may shoot before the camera is quite back from the last shot.
    if (std::exchange(mIsCanEmit, false)) mOriginalSize = Camera::Main()->ViewSize();
    // Projectile and camera share this time and so arrive together: at the default speed of 15, a
    // distance of 6 takes 0.4 seconds.
    const float seconds = glm::distance(GetNode().WorldPosition(), mTargetPosition) / mBulletSpeed;
    mTweenerList.push_back(Tween::WorldMove(&GetNode(), mTargetPosition, seconds).SetEase(Ease::Linear));
    MoveCamera(mTargetPosition, mOriginalSize * mCameraSizeScale, seconds, [this] { StartRoutine(Arrived()); });
}

Routine BulletController::Arrived() {
    mTweenerList.push_back(Tween::Fade(mBulletIcon, 0, kFadeSeconds));
    AudioManager::PlaySound("Sound/Hit");
    mPlayingEffect = Instantiate(mHitEffect, &GetNode());
    co_await mPlayingEffect->GetComponent<AnimatorHelper>()->PlayCoroutine("GongJi");
    mPlayingEffect->Destroy();
    // Halving the view size doubles what is seen, so a size scale of 0.5 is reported as a camera
    // scale of 2.
    mShootCallBack(mTargetPosition, 1 / mCameraSizeScale, WhileAlive(this, [this] { FarCamera(); }));
}

void BulletController::FarCamera() {
    // A dialog may report back after its shot was called off.
    if (mIsCanEmit) return;
    // The spent projectile fades out where it landed and stays there until the next pull.
    MoveCamera({}, mOriginalSize, kReturnSeconds, [this] {
        // The flag is set first, so the finish callback already finds the shot over.
        mIsCanEmit = true;
        Catching::ResumeField();
        mShootFinishCallBack();
    });
}

void BulletController::MoveCamera(Vec2 position, float viewSize, float seconds, std::function<void()> arrived) {
    const Ref<Camera> camera = Camera::Main();
    const auto zoom = [camera](float size) { camera->SetViewSize(size); };
    mTweenerList.push_back(Tween::WorldMove(&camera->GetNode(), position, seconds).SetEase(Ease::Linear));
    // Both tweens last equally long, so the end of the zoom stands for the end of the move.
    mTweenerList.push_back(Tween::Float(this, camera->ViewSize(), viewSize, seconds, zoom)
                               .SetEase(Ease::Linear)
                               .OnComplete(std::move(arrived)));
}

void BulletController::CancelShot() {
    if (mIsCanEmit) return;
    // This has to come first: it kills the tweens, which would otherwise go on moving the camera
    // after it is put back.
    InitBullet();
    mIsCanEmit = true;
    Camera::Main()->GetNode().SetWorldPosition(Vec2());
    Camera::Main()->SetViewSize(mOriginalSize);
}

// Stops all that a shot has set going.
void BulletController::ClearTweener() {
    for (const Tween& tween : std::exchange(mTweenerList, {})) tween.Kill();
    // While the effect lives, Arrived is still waiting for it; stopping the routine keeps it from
    // going on to report the landing.
    if (mPlayingEffect && !mPlayingEffect->IsDying()) {
        StopAllRoutines();
        mPlayingEffect->Destroy();
    }
}

}  // namespace gf
