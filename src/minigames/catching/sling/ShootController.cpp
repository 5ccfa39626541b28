/*
 * Turns pointer events on the slingshot into shots. Each pull moves the pouch within its limits,
 * derives the aim from it and keeps that aim as the target; the release takes the target, relaxes
 * the bands and fires if the state of play allows it. Tutorial steps enter at Shoot directly, with
 * a fixed target and without those checks. From there the projectile controller calls back twice:
 * at the landing, which is passed on to the dialog, and at the end, which lifts the mask that
 * Shoot raised.
 */
#include "minigames/catching/sling/ShootController.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/MathHelper.h"
#include "minigames/catching/CatchState.h"
#include "minigames/catching/field/CatchDialog.h"
#include "minigames/catching/sling/BulletController.h"
#include "model/rules/CatchRules.h"
#include "village/guide/GuideManager.h"

namespace gf {

namespace {

const Vec2 kGuideTarget{0, 2.7f};

void StretchBand(Node& band, const Node& startPoint, const Node& endPoint) {
    const Vec2 span = startPoint.WorldPosition() - endPoint.WorldPosition();
    // A height is in the band's own units, so the world length is divided by the world length of
    // its y axis: 3 units at a scale of 0.01 give a height of 300.
    band.SetHeight(glm::length(span) / glm::length(band.ToWorld().y));
    band.SetRotation(MathHelper::GetRotationByDirection(Vec3(span, 0)));
}

}  // namespace

void ShootController::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mCatchDialog, mBulletController, mAimDot, mFirstLine, mLeather, mLeatherInitPosition, mLeftLine,
              mRightLine, mLeftLineStartPoint, mRightLineStartPoint, mLeftLineEndPoint, mRightLineEndPoint,
              mLeftLimitAngle, mRightLimitAngle, mTopLimitAngle, mInitForcePoint, mPowerFix, mPowerScale);
    GF_WORDS_HANDLER(fields, EndGuideIndex, GuideShots().Words());
}

void ShootController::Awake() {
    Listen(UiEvent::Down, [this](const Pointer& pointer) { Pull(pointer); });
    Listen(UiEvent::Drag, [this](const Pointer& pointer) { Pull(pointer); });
    Listen(UiEvent::Up, [this](const Pointer&) { Release(); });
}

// Moving the pouch moves the aim the opposite way, mPowerScale - 1 times as far. With the default
// values and the force point at the origin, a pouch at (0, -2) aims at (0, -2 + 6.5 + 5) = (0,
// 9.5).
Vec2 ShootController::AimFor(Vec2 pouch) const {
    return pouch + mPowerFix + (Vec2(mInitForcePoint->WorldPosition()) - pouch) * mPowerScale;
}

Vec2 ShootController::PouchFor(Vec2 aim) const {
    // Solves AimFor for the pouch. In the same example (6.5 - 9.5) / 1.5 gives -2 again.
    // mPowerScale must not be 1, where the aim no longer depends on the pouch.
    return (AimFor({}) - aim) / (mPowerScale - 1);
}

void ShootController::Pull(const Pointer& pointer) {
    if (!mBulletController->IsCanEmit()) return;
    mAimDot->SetActive(true);
    mBulletController->InitBullet();
    UpdateLine(Camera::ScreenToWorld(pointer.position));
    // Taken from the sight after UpdateLine has limited the pouch, so the shot goes where the
    // sight shows and not where the raw pointer would put it.
    mTargetPoint = mAimDot->WorldPosition();
}

void ShootController::Release() {
    // Copied before Relax, which clears the member.
    const std::optional<Vec2> target = mTargetPoint;
    Relax();
    const bool isGuided = GuideManager::Instance && GuideManager::Instance->GetCurGuideItem();
    // MayShoot comes last because it shows a tip; a release that could not fire anyway stays
    // silent.
    if (target && !isGuided && mBulletController->IsCanEmit() && MayShoot()) Shoot(*target);
}

// Tells the player why not.
bool ShootController::MayShoot() const {
    if (!mCatchDialog->HasChosenSling()) {
        DialogManager::AddTipDialog("弹弓数量不足");
        return false;
    }
    if (mCatchDialog->NeedsFreeSlot() && !ApiHelper::CockSlotIsEnough(1)) {
        DialogManager::AddTipDialog(Catching::kRosterFullTip);
        return false;
    }
    return true;
}

// Like the player's, these shots raise the shot mask: the lesson waits for their result, which a quit in flight would
// call off for good.
const WordActions<ShootController>& ShootController::GuideShots() {
    static const WordActions<ShootController> steps{
        {{"guide2050", "guide2090", "guide4032", "guide4040", "guide4044", "guide6050"},
         [](ShootController& self) {
             // No pull came before this shot, so the pouch is put at rest and loaded here, as Pull
             // would have done.
             self.Relax();
             self.mBulletController->InitBullet();
             self.Shoot(kGuideTarget);
         }},
    };
    return steps;
}

void ShootController::EndGuideIndex(const std::string& parametr) {
    GuideShots().Run(*this, parametr);
}

void ShootController::Shoot(Vec2 target) {
    mCatchDialog->DisableOperate(true);
    mBulletController->EmitBullet(Vec3(target, 0), std::bind_front(&ShootController::EmitCallBack, this),
                                  [this] { ShootFinishCallBack(); });
}

void ShootController::EmitCallBack(Vec3 point, float cameraScale, const std::function<void()>& callBack) {
    mCatchDialog->ShootCallBack(point, cameraScale, callBack);
}

void ShootController::ShootFinishCallBack() {
    mCatchDialog->DisableOperate(false);
}

void ShootController::Relax() {
    // Without a target, a release that follows no new pull fires nothing.
    mTargetPoint.reset();
    mAimDot->SetActive(false);
    UpdateLine(mLeatherInitPosition->WorldPosition());
}

// The pouch can be pulled down as far as the pointer goes, but only so far to the sides and up.
void ShootController::UpdateLine(Vec2 pouch) {
    // The left limit must not lie to the right of the right one, or clamp is undefined.
    pouch.x = std::clamp(pouch.x, mLeftLimitAngle->WorldPosition().x, mRightLimitAngle->WorldPosition().x);
    pouch.y = std::min(pouch.y, mTopLimitAngle->WorldPosition().y);
    // The pouch moves first, since UpdateDots reads its position back from the node.
    mLeather->SetWorldPosition(pouch);
    UpdateDots();
    StretchBand(*mLeftLine, *mLeftLineStartPoint, *mLeftLineEndPoint);
    StretchBand(*mRightLine, *mRightLineStartPoint, *mRightLineEndPoint);
}

void ShootController::UpdateDots() {
    const Vec2 pouch = mLeather->WorldPosition();
    const Vec2 aim = AimFor(pouch);
    mAimDot->SetWorldPosition(aim);
    mLeather->SetRotation(MathHelper::GetRotationByDirection(Vec3(aim - pouch, 0)));
}

}  // namespace gf
