#include "combat/engine/view/GameUnitView.h"

#include "combat/engine/BattleContext.h"
#include "combat/engine/data/UnitDataObject.h"
#include "combat/engine/view/AnimationConfig.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"

namespace gf::Brav::Combat {

float GameUnitView::GetRaduis() const {
    const auto config = mModelRoot->GetComponentInChildren<AnimationConfig>();
    return config ? config->mModeRadius * mUnitData->UnitModeScale : UnitViewBase::GetRaduis();
}

void GameUnitView::PlayAnimation(AnimationType type, float speed) {
    if (const auto config = mModelRoot->GetComponentInChildren<AnimationConfig>())
        type = config->ConvertAnimationType(type);
    SetAnimationSpeed(speed);
    if (const auto animator = mModelRoot->GetComponentInChildren<Animator>()) animator->Play(EnumName(type));
}

void GameUnitView::SetAnimationSpeed(float speed) {
    if (const auto animator = mModelRoot->GetComponentInChildren<Animator>())
        animator->SetSpeed(BattleContext::Instance->mTimeScale * speed);
}

void GameUnitView::OnDead() {
    PlayAnimation(AnimationType::Dead, 1);
    OnDelete();
}

void GameUnitView::OnDelete() {
    if (const auto body = GetComponent<BoxCollider>()) body->SetEnabled(false);
}

}  // namespace gf::Brav::Combat
