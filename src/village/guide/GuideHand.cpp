#include "village/guide/GuideHand.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "village/guide/GuideItem.h"

namespace gf {
namespace {

constexpr float kPressSeconds = 0.6f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kDragSpeed = 1000;  // Pixels a second.

}  // namespace

void GuideHand::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mHandAnimator, mDrawTarget, mHandObject);
}

void GuideHand::StartClickGuide(const GuideItem& item) {
    EndGuide();
    if (item.mIsShowHand && item.mClickImage) PointAt(*item.mClickImage, static_cast<float>(item.mHandAngle));
}

void GuideHand::PointAt(Node& target, float degrees) {
    EndGuide();
    mPointedAt = &target;
    ShowAt(target.ScreenRect().Center(), degrees);
    mHandAnimator->Play("ClickLoop");
}

void GuideHand::StartDrawGuide(const GuideItem& item) {
    EndGuide();
    const Vec2 from = item.mDrawStart->ScreenPosition();
    const Vec2 to = item.mDrawEnd->ScreenPosition();
    ShowAt(from, 0);
    ShowPath(from, to);
    mHandAnimator->Play("ClickOnce");
    mHandTween = Tween::Sequence(this)
                     .AppendInterval(kPressSeconds)
                     .Append(Tween::WorldMove(mHandObject, to, glm::distance(from, to) / kDragSpeed))
                     .AppendInterval(kLiftSeconds)
                     .AppendCallback([this, from] {
                         mHandAnimator->Play("ClickOnce");
                         mHandObject->SetWorldPosition(from);
                     })
                     .SetLoops(Tween::kForever);
}

void GuideHand::EndGuide() {
    SetActive(false);
    if (mDrawTarget) mDrawTarget->SetActive(false);
    mHandTween.Kill();
    mPointedAt = nullptr;
}

void GuideHand::LateUpdate() {
    if (mPointedAt) GetNode().SetWorldPosition(mPointedAt->ScreenRect().Center());
}

void GuideHand::ShowAt(Vec2 position, float degrees) {
    SetActive(true);
    GetNode().SetRotation(degrees);
    GetNode().SetWorldPosition(position);
    mHandObject->SetLocalPosition(Vec3());
}

void GuideHand::ShowPath(Vec2 from, Vec2 to) {
    const Vec2 path = to - from;
    mDrawTarget->SetActive(true);
    mDrawTarget->SetWorldPosition(from);
    mDrawTarget->SetRotation(glm::degrees(std::atan2(-path.x, path.y)));
    mDrawTarget->SetHeight(glm::length(path));
}

}  // namespace gf
