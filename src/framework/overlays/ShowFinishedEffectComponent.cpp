/*
 * Puts the given text behind a fixed heading and plays the "Show" animation, reaching the banner
 * through the static Instance that Awake sets.
 */
#include "framework/overlays/ShowFinishedEffectComponent.h"

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"

namespace gf {

void ShowFinishedEffectComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mEffectAnim, mText);
}

void ShowFinishedEffectComponent::ShowEffect(const std::string& text) {
    if (!Instance) return;
    Instance->mText->SetText("完成主线：" + text);
    Instance->mEffectAnim->Play("Show");
}

}  // namespace gf
