#include "village/guide/GuideHand.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Canvas.h"
#include "village/guide/GuideItem.h"

namespace gf {
namespace {

constexpr float kPressSeconds = 0.6f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kDragSpeed = 1000;  // Pixels a second.
// Where on a target the fingertip rests, from its middle in parts of its size: off the label that is usually there.
constexpr Vec2 kOffMiddle{0.28f, 0.3f};
// How far the hand, as drawn and while it taps, reaches from its fingertip sideways and down.
constexpr Vec2 kReach{170, 240};

}  // namespace

void GuideHand::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mHandAnimator, mDrawTarget, mHandObject);
    // The hint's hand only points, and draws no path.
    GF_OPTIONAL(fields, mDrawTarget);
}

void GuideHand::StartClickGuide(const GuideItem& item) {
    EndGuide();
    if (item.mIsShowHand && item.mClickImage) PointAt(*item.mClickImage, item.mHandAngle == 180);
}

void GuideHand::PointAt(Node& target, bool fromAbove) {
    EndGuide();
    mPointedAt = &target;
    mFromAbove = fromAbove;
    ShowAt(target.ScreenRect().Center(), 0);
    FollowTarget();
    mHandAnimator->Play("ClickLoop");
}

void GuideHand::FollowTarget() {
    const Rect target = mPointedAt->ScreenRect();
    const Vec2 offset = target.Size() * kOffMiddle;
    Vec2 tip = target.Center() + Vec2(offset.x, -offset.y);
    Vec2 mirror{1, 1};
    if (tip.x + kReach.x > kScreenSize.x) {
        tip.x = target.Center().x - offset.x;
        mirror.x = -1;
    }
    if (mFromAbove || tip.y - kReach.y < 0) {
        tip.y = target.Center().y + offset.y;
        mirror.y = -1;
    }
    GetNode().SetWorldPosition(tip);
    GetNode().SetLocalScale(Vec3(mirror, 1));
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
    if (mPointedAt) FollowTarget();
}

void GuideHand::ShowAt(Vec2 position, float degrees) {
    SetActive(true);
    GetNode().SetRotation(degrees);
    GetNode().SetLocalScale(1);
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
