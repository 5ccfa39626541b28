#include "combat/engine/view/UnitViewComponent.h"

#include "combat/engine/units/UnitEntity.h"
#include "combat/engine/view/UnitViewBase.h"

namespace gf::Brav::Combat {

UnitViewComponent::UnitViewComponent(UnitViewBase& view) : mUnitView(&view) {}

void UnitViewComponent::OnDestroy() {
    mLastPosition = GetPosition();
    if (!mUnitView) return;
    mUnitView->SetActive(false);
    mUnitView->GetNode().Destroy();
}

Vec3 UnitViewComponent::GetPosition() const {
    return mUnitView ? mUnitView->GetPosition() : mLastPosition;
}

void UnitViewComponent::SetPosition(Vec3 position) {
    if (mUnitView) mUnitView->SetPosition(position);
}

float UnitViewComponent::GetRotation() const {
    return mUnitView ? mUnitView->GetRotation() : 0;
}

void UnitViewComponent::SetRotation(float angle) {
    if (mUnitView) mUnitView->SetRotation(angle);
}

float UnitViewComponent::GetRaduis() const {
    return mUnitView ? mUnitView->GetRaduis() : 0;
}

Ref<Node> UnitViewComponent::GetPointObject(ViewPointType type) const {
    return mUnitView ? mUnitView->GetPointObject(type) : nullptr;
}

void UnitViewComponent::PlayAnimation(AnimationType type, float speed) {
    const UnitEntity& unit = mOwnerUnit();
    if (unit.mIsLockAnimation() || (unit.mIsDead && type != AnimationType::Dead)) return;
    if (mUnitView) mUnitView->PlayAnimation(type, speed);
}

void UnitViewComponent::OnDead() {
    if (mUnitView) mUnitView->OnDead();
}

void UnitViewComponent::OnDelete() {
    if (mUnitView) mUnitView->OnDelete();
}

}  // namespace gf::Brav::Combat
