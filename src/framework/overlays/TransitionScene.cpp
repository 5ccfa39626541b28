/*
 * Covers the screen with an image for a scene change and uncovers it by a fade or a growing round
 * hole. Both ways go through Reveal, which first restores the full cover, so they start alike
 * whether or not ShowMask ran before.
 */
#include "framework/overlays/TransitionScene.h"

#include "engine/data/Fields.h"
#include "engine/ui/HoleMask.h"
#include "framework/overlays/OpeningGuard.h"

namespace gf {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kOpeningSeconds = 1, kOpenDiameter = 3000;

}  // namespace

void TransitionScene::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mImage, mSign);
}

void TransitionScene::ShowMask() {
    // A reveal that is still running would uncover the scene change.
    Clear();
    SetHoleDiameter(0);
    mImage->SetAlpha(1);
    mImage->SetActive(true);
    mImage->GetNode().SetCatchesPointer(true);
    mSign->SetActive(true);
}

void TransitionScene::DoFadeOut() {
    Reveal(Tween::Fade(mImage, 0, kFadeSeconds));
}

void TransitionScene::DoMaskOut() {
    const auto grow = [this](float diameter) { SetHoleDiameter(diameter); };
    Reveal(Tween::Float(this, 0, kOpenDiameter, kOpeningSeconds, grow).SetEase(Ease::Linear));
}

void TransitionScene::Reveal(Tween animation) {
    ShowMask();
    mSign->SetActive(false);
    // The image lets the pointer through from here on, and the guard holds it off for at least 0.3
    // seconds, less than either reveal takes.
    mImage->GetNode().SetCatchesPointer(false);
    OpeningGuard::Hold();
    mTween = animation.OnComplete([this] {
        mImage->SetAlpha(0);
        mImage->SetActive(false);
    });
}

void TransitionScene::SetHoleDiameter(float diameter) {
    // Half the width as radius makes the hole a circle: 3000 wide, radius 1500.
    mImage->SetHole({}, Vec2(diameter), diameter / 2);
}

}  // namespace gf
