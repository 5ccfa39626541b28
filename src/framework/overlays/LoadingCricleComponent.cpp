/*
 * Shows a spinner in two stages: the root node goes active with the request, and the turning part
 * follows at once or after a delay. The root's active state also marks that a request is under
 * way.
 */
#include "framework/overlays/LoadingCricleComponent.h"

#include "engine/data/Fields.h"

namespace gf {

void LoadingCricleComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, cricle, rootNode);
}

void LoadingCricleComponent::AddLoadingCricle(float delay) {
    if (rootNode->IsActive()) return;
    rootNode->SetActive(true);
    if (delay > 0) {
        mPendingShow = CallAfter(delay, [this] { Show(); });
    } else {
        Show();
    }
}

void LoadingCricleComponent::Show() {
    constexpr int kHalfTurns = 100;
    cricle->Parent()->SetActive(true);
    cricle->SetRotation(0);
    mTurning = Tween::Rotate(cricle, 180.0f, 1).SetEase(Ease::Linear).SetLoops(kHalfTurns, LoopType::Incremental);
}

void LoadingCricleComponent::RemoveLoadingCricle() {
    // A removal during the delay must cancel the waiting Show, or it would start the turning after
    // the request has ended.
    StopRoutine(std::exchange(mPendingShow, 0));
    mTurning.Kill(true);
    cricle->Parent()->SetActive(false);
    rootNode->SetActive(false);
}

}  // namespace gf
