/*
 * Forwards a unit's requests about position, model and animation to its view, and answers for the
 * view once that is gone. Each call tests mUnitView first: commands then do nothing, and queries
 * return zero, null or the last known position. OnDestroy ends the link by recording that position
 * and destroying the view's node.
 */
#include "combat/engine/view/UnitViewComponent.h"

#include "combat/engine/units/UnitEntity.h"
#include "combat/engine/view/UnitViewBase.h"

namespace gf::Brav::Combat {

UnitViewComponent::UnitViewComponent(UnitViewBase& view) : mUnitView(&view) {}

void UnitViewComponent::OnDestroy() {
    // Must come before the node is destroyed, as GetPosition reads the live view. If the view went
    // first, this copies mLastPosition onto itself and changes nothing.
    mLastPosition = GetPosition();
    if (!mUnitView) return;
    // Node destruction is deferred, so the view is switched off now rather than left active until
    // then.
    mUnitView->SetActive(false);
    mUnitView->GetNode().Destroy();
}

Vec3 UnitViewComponent::GetPosition() const {
    return mUnitView ? mUnitView->GetPosition() : mLastPosition;
}

void UnitViewComponent::SetPosition(Vec3 position) {
    if (mUnitView) mUnitView->SetPosition(position);
}

void UnitViewComponent::MovePosition(Vec3 position) {
    if (mUnitView) mUnitView->MovePosition(position);
}

float UnitViewComponent::GetRotation() const {
    return mUnitView ? mUnitView->GetRotation() : 0;
}

void UnitViewComponent::SetRotation(float angle) {
    if (mUnitView) mUnitView->SetRotation(angle);
}

float UnitViewComponent::GetRaduis() const {
    // A missing view has radius 0, while a living one has 1 unless its class overrides that.
    return mUnitView ? mUnitView->GetRaduis() : 0;
}

Ref<Node> UnitViewComponent::GetPointObject(ViewPointType type) const {
    return mUnitView ? mUnitView->GetPointObject(type) : nullptr;
}

void UnitViewComponent::UpdateMode(const Node& model, float scale) {
    if (mUnitView) mUnitView->UpdateMode(model, scale);
}

void UnitViewComponent::SetVisiable(bool show) {
    if (mUnitView) mUnitView->SetVisiable(show);
}

void UnitViewComponent::PlayAnimation(AnimationType type, float speed) {
    const UnitEntity& unit = mOwnerUnit();
    // The lock outranks death: a locked unit refuses even Dead. An unlocked dead unit accepts Dead
    // alone, so a late attack or move cannot replace its death pose.
    if (unit.mIsLockAnimation() || (unit.mIsDead && type != AnimationType::Dead)) return;
    if (mUnitView) mUnitView->PlayAnimation(type, speed);
}

void UnitViewComponent::SetAnimationSpeed(float speed) {
    if (mUnitView) mUnitView->SetAnimationSpeed(speed);
}

float UnitViewComponent::GetAnimTotalTime(AnimationType type) const {
    // With no view the length is 0, so code that waits for the animation has nothing to wait for.
    return mUnitView ? mUnitView->GetAnimTotalTime(type) : 0;
}

float UnitViewComponent::GetAnimKeyPointTime(AnimationType type) const {
    return mUnitView ? mUnitView->GetAnimKeyPointTime(type) : 0;
}

float UnitViewComponent::GetAnimKeyPointLeftTime(AnimationType type) const {
    return mUnitView ? mUnitView->GetAnimKeyPointLeftTime(type) : 0;
}

void UnitViewComponent::OnDead() {
    if (mUnitView) mUnitView->OnDead();
}

void UnitViewComponent::OnDelete() {
    if (mUnitView) mUnitView->OnDelete();
}

}  // namespace gf::Brav::Combat
