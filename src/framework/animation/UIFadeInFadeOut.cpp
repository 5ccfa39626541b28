/*
 * Moves the opacity of a node's OpacityGroup towards 0 or 1 in fixed steps. BeginFade sets the
 * start and the target, and FixedUpdate runs until isUpdate drops.
 */
#include "framework/animation/UIFadeInFadeOut.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/OpacityGroup.h"

namespace gf {

void UIFadeInFadeOut::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, alphaSpeed);
}

void UIFadeInFadeOut::BeginFade(float target, std::function<void()> cb) {
    canvasGroup = GetComponent<OpacityGroup>();
    if (!canvasGroup) canvasGroup = GetNode().AddComponent<OpacityGroup>();
    targetAlpha = target;
    canvasGroup->SetAlpha(1 - target);
    canvasGroup->SetPassPointer(target == 0);
    SetActive(true);
    callBack = std::move(cb);
    isUpdate = true;
}

void UIFadeInFadeOut::FixedUpdate() {
    constexpr float kSnapDistance = 0.01f;
    if (!isUpdate) return;
    // Each step covers a share of the remaining distance, so the fade slows down and needs the
    // snap at 0.01 to end.
    const float alpha = Lerp(canvasGroup->Alpha(), targetAlpha, alphaSpeed * Time::kFixedDelta);
    isUpdate = std::abs(targetAlpha - alpha) > kSnapDistance;
    canvasGroup->SetAlpha(isUpdate ? alpha : targetAlpha);
    if (isUpdate) return;
    // The callback is taken out before it runs, so one that begins a new fade keeps its own
    // callback; isUpdate is then true again and the node stays active.
    if (const std::function<void()> finished = std::exchange(callBack, {})) finished();
    if (targetAlpha == 0 && !isUpdate) SetActive(false);
}

}  // namespace gf
