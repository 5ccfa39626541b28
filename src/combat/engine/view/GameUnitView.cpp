/*
 * Drives a unit's model through its animator, and takes sizes, mount points and timings from the
 * model's AnimationConfig. Both are looked up again whenever the model changes, and each use copes
 * with either being absent.
 */
#include "combat/engine/view/GameUnitView.h"

#include "combat/engine/BattleContext.h"
#include "combat/engine/data/UnitDataObject.h"
#include "combat/engine/view/AnimationConfig.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"

namespace gf::Brav::Combat {

void GameUnitView::InitUnit() {
    BindModel();
    UnitViewBase::InitUnit();
}

void GameUnitView::UpdateMode(const Node& model, float scale) {
    UnitViewBase::UpdateMode(model, scale);
    // Searches after the base has dealt with the new model, so that the references do not stay
    // with the old one.
    BindModel();
}

void GameUnitView::BindModel() {
    mAnimator = mModelRoot->GetComponentInChildren<Animator>();
    mAnimationConfig = GetNode().GetComponentInChildren<AnimationConfig>();
}

float GameUnitView::GetRaduis() const {
    // A radius of 0.5 at a scale of 2 gives 1.
    return mAnimationConfig ? mAnimationConfig->mModeRadius * mUnitData->UnitModeScale : UnitViewBase::GetRaduis();
}

Ref<Node> GameUnitView::GetPointObject(ViewPointType type) const {
    return mAnimationConfig ? mAnimationConfig->GetModelPoint(type) : UnitViewBase::GetPointObject(type);
}

void GameUnitView::PlayAnimation(AnimationType type, float speed) {
    // The default types must be resolved first, because the name of the type selects the state to
    // play.
    if (mAnimationConfig) type = mAnimationConfig->ConvertAnimationType(type);
    SetAnimationSpeed(speed);
    if (mAnimator) mAnimator->Play(EnumName(type));
}

void GameUnitView::SetAnimationSpeed(float speed) {
    // The battle's time scale is multiplied in at this moment: 2 times a speed of 1.5 plays at 3.
    if (mAnimator) mAnimator->SetSpeed(BattleContext::Instance->mTimeScale * speed);
}

float GameUnitView::GetAnimTotalTime(AnimationType type) const {
    // Without a config the length is 0, whereas a config that lacks the entry answers 1.
    return mAnimationConfig ? mAnimationConfig->GetAnimTotalTime(type) : 0;
}

float GameUnitView::GetAnimKeyPointTime(AnimationType type) const {
    return mAnimationConfig ? mAnimationConfig->GetAnimKeyPointTime(type) : 0;
}

float GameUnitView::GetAnimKeyPointLeftTime(AnimationType type) const {
    return mAnimationConfig ? mAnimationConfig->GetAnimKeyPointLeftTime(type) : 0;
}

void GameUnitView::OnDead() {
    PlayAnimation(AnimationType::Dead, 1);
    OnDelete();
}

void GameUnitView::OnDelete() {
    if (const auto body = GetComponent<BoxCollider>()) body->SetEnabled(false);
}

}  // namespace gf::Brav::Combat
