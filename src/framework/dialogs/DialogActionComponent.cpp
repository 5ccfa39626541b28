/*
 * Animates a dialog by tweening its mask's alpha and its panel's scale. Opening goes from the pose
 * set in Awake to alpha 0.65 and full size; closing takes both to zero. The 0.3 s fade outlasts
 * the 0.2 s scale, so it carries the completion callback whenever there is a mask. Each direction
 * kills the running tweens before it starts its own.
 */
#include "framework/dialogs/DialogActionComponent.h"

#include "engine/data/Fields.h"
#include "engine/ui/Graphic.h"
#include "framework/core/EngineHelper.h"

namespace gf {

namespace {

constexpr float kFadeSeconds = 0.3f, kMaskAlpha = 0.65f;
constexpr float kOpeningScale = 0.4f, kScaleSeconds = 0.2f;
// How far the mask reaches beyond the safe area of a screen with a notch.
constexpr float kNotchBelow = 50, kNotchAbove = 70;

}  // namespace

void DialogActionComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mMaskImage, mActionNode);
}

void DialogActionComponent::Awake() {
    TakeOpeningPose();
}

void DialogActionComponent::Start() {
    if (mMaskImage && EngineHelper::IsNotch()) {
        Node& mask = mMaskImage->GetNode();
        mask.SetOffsets(mask.OffsetMin() - Vec2(0, kNotchBelow), mask.OffsetMax() + Vec2(0, kNotchAbove));
    }
    // Opening now would kill the tween whose end destroys the dialog.
    if (!mIsClosing) DialogIn();
}

void DialogActionComponent::TakeOpeningPose() {
    if (mMaskImage) mMaskImage->SetColor(kBlack.WithAlpha(0));
    if (mActionNode) mActionNode->SetLocalScale(kOpeningScale);
}

void DialogActionComponent::DialogIn() {
    ClearTween();
    TakeOpeningPose();
    mDOFade = Tween::Fade(mMaskImage, kMaskAlpha, kFadeSeconds);
    mDOScale = Tween::Scale(mActionNode, 1.0f, kScaleSeconds).SetEase(Ease::OutBack);
    // With neither part there is no tween to wait for, so the dialog counts as shown at once.
    mIsShown = !mMaskImage && !mActionNode;
    // The mask's fade is the longer part.
    if (!mIsShown) (mMaskImage ? mDOFade : mDOScale).OnComplete([this] { mIsShown = true; });
}

void DialogActionComponent::DialogOut(std::function<void()> cb) {
    // Set even when the close comes before Start, which then skips the opening.
    mIsClosing = true;
    ClearTween();
    mDOFade = Tween::Fade(mMaskImage, 0, kFadeSeconds);
    mDOScale = Tween::Scale(mActionNode, 0.0f, kScaleSeconds).SetEase(Ease::InBack);
    if (mMaskImage || mActionNode) {
        (mMaskImage ? mDOFade : mDOScale).OnComplete(std::move(cb));
    } else if (cb) {
        // Nothing to animate: the callback runs before DialogOut returns.
        cb();
    }
}

void DialogActionComponent::ClearTween() {
    mDOFade.Kill();
    mDOScale.Kill();
}

}  // namespace gf
