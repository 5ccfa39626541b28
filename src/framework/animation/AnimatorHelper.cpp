/*
 * Starts an animator state and follows it frame by frame in a coroutine. Play runs that coroutine
 * on this component, while PlayCoroutine hands it to the caller to await; both go through
 * PlayProgress with a progress of 1, which leaves out the midway callback.
 */
#include "framework/animation/AnimatorHelper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace gf {

void AnimatorHelper::Play(std::string animName, std::function<void()> finishEvent) {
    StartRoutine(PlayProgress(std::move(animName), 1, {}, std::move(finishEvent)));
}

Routine AnimatorHelper::PlayCoroutine(std::string animName) {
    return PlayProgress(std::move(animName), 1, {}, {});
}

Routine AnimatorHelper::PlayProgress(std::string animName, float progress, std::function<void()> progressEvent,
                                     std::function<void()> finishEvent) {
    // Another component may be awaiting this, and outlive the node: after the first wait only the handle is used.
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator) {
        Log::Error("当前节点没有Animator");
        co_return;
    }
    // Two waits follow. The first lasts until the new state is the current one, since the time
    // read before that would belong to the previous state. The second lasts until the asked share:
    // with 0.5, progressEvent runs halfway and finishEvent at 1.
    AnimName = animName;
    animator->Play(animName);

    while (animator && animator->StateName() != animName) co_await NextFrame{};
    while (animator && animator->NormalizedTime() < progress) co_await NextFrame{};
    if (progress < 1) {
        if (animator && progressEvent) progressEvent();
        while (animator && animator->NormalizedTime() < 1) co_await NextFrame{};
    }
    // A lost animator ends the waits too, so it is tested again before the callback.
    if (animator && finishEvent) finishEvent();
}

void AnimatorHelper::SetAnimatorEnabled(bool enabled) {
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetEnabled(enabled);
}

}  // namespace gf
