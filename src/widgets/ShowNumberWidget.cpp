/*
 * Plays a one-off "+count" display that writes its text and icon, floats up, fades and then
 * destroys its own node. Nobody should hold on to the widget after starting it.
 */
#include "widgets/ShowNumberWidget.h"

#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/EngineHelper.h"
#include "tables/economy/StaticProps.h"

namespace gf {

namespace {

constexpr float kRise = 100, kRiseSeconds = 0.5f, kFadeSeconds = 0.5f;

}  // namespace

void ShowNumberWidget::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mCount, mPropIcon, mCanvasGroup);
}

void ShowNumberWidget::InitItem(int64_t count, int propsID) {
    const Static_Props_t* props = StaticDataInterface::Props.GetProps(propsID);
    if (!props) return;
    mCount->SetText("+" + std::to_string(count));
    EngineHelper::UpdateSprite("Props/" + props->Icon, mPropIcon);
    mPropIcon->SetNativeSize();
    // The steps run in turn: 100 units up from wherever the node stands, then the fade, one second
    // in all.
    Tween::Sequence(this)
        .Append(Tween::LocalMoveY(&GetNode(), kRise, kRiseSeconds).SetRelative())
        .Append(Tween::Fade(mCanvasGroup, 0, kFadeSeconds))
        .OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace gf
