#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class SpriteRenderer;

// The projectile, and the camera that follows it. The field stands still from the release until the camera is back.
class BulletController : public BaseDialog {
public:
    // Told where the shot landed and how far the camera has zoomed in; calls `done` to send the camera back.
    using Landed = std::function<void(Vec3 point, float cameraScale, const std::function<void()>& done)>;

    void Describe(Fields& fields) override;

    // The field is in play and no shot is under way.
    bool IsCanEmit() const;
    // Puts a projectile in the pouch; the last one stays where it landed until then.
    void InitBullet();
    void EmitBullet(Vec3 target, Landed callBack, std::function<void()> finishCallBack);
    // Ends a shot at once, without its callbacks, and puts the camera back.
    void CancelShot();

private:
    void NearCamera();
    Routine Arrived();
    void FarCamera();
    void MoveCamera(Vec2 position, float viewSize, float seconds, std::function<void()> arrived);
    void ClearTweener();

    Ref<Node> mHitEffect;
    Ref<SpriteRenderer> mBulletIcon;
    float mBulletSpeed = 15;
    float mCameraSizeScale = 0.5f;

    Vec3 mTargetPosition;
    float mOriginalSize = 0;
    bool mIsCanEmit = true;
    Ref<Node> mPlayingEffect;
    std::vector<Tween> mTweenerList;
    Landed mShootCallBack;
    std::function<void()> mShootFinishCallBack;
};

}  // namespace gf
