/*
 * Darkens the screen around a target with a hole that shrinks onto it, and decides which touches
 * the mask takes. Init sets the target and a wide hole, and LateUpdate then eases the hole towards
 * the target's current rectangle, so it also follows a target that moves.
 */
#include "village/guide/GuidanceCut.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/HoleMask.h"

namespace gf {
namespace {

constexpr float kDarkness = 0.6f;
constexpr float kStartSize = 1500;
constexpr float kCornerRadius = 28;

}  // namespace

// The first hit is taken as the topmost node. A point that hits nothing counts as uncovered.
bool IsCoveredAt(const Node& target, Vec2 point) {
    const std::vector<Ref<Node>> hits = Input::HitList(point);
    return !hits.empty() && !hits.front()->IsWithin(target);
}

bool IsHintVisible(const Node& target) {
    return target.IsActiveInHierarchy() && !IsCoveredAt(target, target.ScreenRect().Center());
}

bool GuidanceEventPenetrate::AcceptsPoint(Vec2 point) const {
    if (mIsLookingBeneath) return false;
    if (IsRaycastLocationValid(point)) return true;
    // The hit test can ask this same filter again. While the flag is set it answers false, which
    // prevents endless recursion and keeps the mask from being counted as the cover.
    mIsLookingBeneath = true;
    const bool isCovered = IsCoveredAt(*targetImage, point);
    mIsLookingBeneath = false;
    return isCovered;
}

void GuidanceCut::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mMaskImage, mShrinkTime);
}

void GuidanceCut::Init(Node* target, GuideShape shape, bool isShowMask) {
    mTarget = target;
    mShape = shape;
    if (const auto filter = GetNode().GetComponentInChildren<GuidanceEventPenetrate>()) filter->SetTargetImage(target);
    mMaskImage->SetEnabled(target != nullptr);
    if (!target) return;
    mMaskImage->SetColor(kBlack.WithAlpha(isShowMask ? kDarkness : 0));
    PlaceHole(Vec2(kStartSize));
}

void GuidanceCut::LateUpdate() {
    if (!mTarget) return;
    Vec2 targetSize = mTarget->ScreenRect().Size();
    // A circle uses the longer side for both, so a target of 200 by 80 gets a hole of 200 by 200
    // with a radius of 100.
    if (mShape == GuideShape::Circle) targetSize = Vec2(std::max(targetSize.x, targetSize.y));
    const Vec2 size = mMaskImage->HoleSize();
    PlaceHole({SmoothDamp(size.x, targetSize.x, shrinkVelocityX, mShrinkTime, Time::Delta()),
               SmoothDamp(size.y, targetSize.y, shrinkVelocityY, mShrinkTime, Time::Delta())});
}

void GuidanceCut::PlaceHole(Vec2 size) {
    const float radius = mShape == GuideShape::Circle ? size.x / 2 : kCornerRadius;
    mMaskImage->SetHole(WorldToCanvasPos(mTarget->ScreenRect().Center()), size, radius);
}

}  // namespace gf
