#include "village/guide/GuideDialogue.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gf {
namespace {

constexpr float kDarkness = 0.5f;
constexpr float kFadeSeconds = 0.2f;
// A dialogue that follows at once takes the box over before it has begun to fade.
constexpr float kCloseDelay = 0.05f;

}  // namespace

void GuideDialogue::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mText, mRootAnimator, mMask);
}

void GuideDialogue::Init(const std::string& text, Vec2 position, bool isMaskBlack) {
    Clear();
    SetActive(true);
    mIsVailed = true;
    mText->SetText(text);
    mRootAnimator->SetLocalPosition(position);
    mRootAnimator->SetActive(true);
    mMask->SetColor(kBlack.WithAlpha(isMaskBlack ? kDarkness : 0));
}

void GuideDialogue::Close() {
    if (!GetNode().IsActive()) return;
    Clear();
    mIsVailed = false;
    mTween = Tween::Fade(mMask, 0, kFadeSeconds).SetDelay(kCloseDelay).OnComplete([this] { SetActive(false); });
}

}  // namespace gf
