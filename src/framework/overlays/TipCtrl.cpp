#include "framework/overlays/TipCtrl.h"

#include "engine/data/Fields.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"

namespace gf {

namespace {

constexpr float kFadeSeconds = 0.2f;
// A step that follows at once takes the bubble over before it has begun to fade.
constexpr float kCloseDelay = 0.05f;

}  // namespace

void TipCtrl::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mText, mBg);
}

void TipCtrl::Init(const std::string& tip, Vec2 position) {
    Clear();
    SetActive(!tip.empty());
    if (tip.empty()) return;
    mIsVailed = true;
    mText->SetText(tip);
    GetNode().SetLocalPosition(position);
    mTween = Tween::Fade(mBg, 1, kFadeSeconds);
}

void TipCtrl::Close() {
    mIsVailed = false;
    if (!GetNode().IsActive()) return;
    Clear();
    mTween = Tween::Fade(mBg, 0, kFadeSeconds).SetDelay(kCloseDelay).OnComplete([this] { SetActive(false); });
}

}  // namespace gf
