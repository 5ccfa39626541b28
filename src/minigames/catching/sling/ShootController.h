#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/data/WordActions.h"
#include "engine/scene/Node.h"

namespace gf {

class BulletController;
class CatchDialog;

// Aiming. The pouch follows a pointer that went down on this node, and the shot lands opposite the pull.
class ShootController : public Component {
public:
    void Describe(Fields& fields) override;

    // Where a shot from this place of the pouch lands, and the reverse. Both are world points.
    Vec2 AimFor(Vec2 pouch) const;
    Vec2 PouchFor(Vec2 aim) const;

    // The tutorial's hook, called with a step that ends: its shots always land on the tutorial egg.
    void EndGuideIndex(const std::string& parametr);

protected:
    void Awake() override;
    void OnEnable() override { Relax(); }

private:
    static const WordActions<ShootController>& GuideShots();
    void Pull(const Pointer& pointer);
    void Release();
    bool MayShoot() const;
    void Shoot(Vec2 target);
    void EmitCallBack(Vec3 point, float cameraScale, const std::function<void()>& callBack);
    void ShootFinishCallBack();
    void Relax();

    void UpdateLine(Vec2 pouch);
    void UpdateDots();

    Ref<CatchDialog> mCatchDialog;
    Ref<BulletController> mBulletController;
    Ref<Node> mAimDot;
    Ref<Node> mFirstLine;  // Left to the layout: only the sight shows where the shot lands.
    Ref<Node> mLeather;
    Ref<Node> mLeatherInitPosition;
    Ref<Node> mLeftLine, mRightLine;  // The bands hang from their start points.
    Ref<Node> mLeftLineStartPoint, mRightLineStartPoint, mLeftLineEndPoint, mRightLineEndPoint;
    Ref<Node> mLeftLimitAngle, mRightLimitAngle, mTopLimitAngle;
    Ref<Node> mInitForcePoint;  // The pull is measured from here.
    Vec2 mPowerFix{0, 6.5f};
    float mPowerScale = 2.5f;

    // Only while the pouch is held.
    std::optional<Vec2> mTargetPoint;
};

}  // namespace gf
