/*
 * Keeps a row of floating experience labels above one figure on the training ground. Each frame
 * the widget moves to the figure's place on the screen and counts down to the next label, which
 * rises and destroys itself.
 */
#include "care/training/TrainCockProgressWidget.h"

#include "care/training/TrainCockItem.h"
#include "care/training/TrainGround.h"
#include "engine/animation/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "model/formulas/Numbers.h"

namespace gf {

namespace {

constexpr float kHeightAboveFeet = 140;
constexpr int kLabelSpread = 150;
constexpr float kLabelRise = 50;
constexpr float kLabelSeconds = 0.5f;

}  // namespace

void TrainCockProgressWidget::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mExpRoot, mExp, mNormalTime);
}

void TrainCockProgressWidget::Update() {
    // The figure may be null, as AddTrainCock returns none for a rooster that isn't owned.
    // CanStillLearn also vouches for the table row that ShowGain dereferences.
    if (!mTrainCockItem || !CanStillLearn(mTrainCockItem->GetTrainCockUID())) return;
    const Vec2 feet = GetNode().Parent()->ScreenToLocal(mTrainCockItem->GetNode().ScreenPosition());
    GetNode().SetLocalPosition(feet + Vec2(0, kHeightAboveFeet));

    // The countdown starts at 0, so the first label comes almost at once and the later ones
    // mNormalTime apart.
    mIntervalTime -= Time::Delta();
    if (mIntervalTime >= 0) return;
    mIntervalTime = mNormalTime;
    ShowGain();
}

void TrainCockProgressWidget::ShowGain() {
    const Ref<Text> label = Instantiate(mExp, mExpRoot);
    // The fraction is dropped: 90 experience a minute is 1.5 a second and is shown as 1.
    label->SetText("+" + GameFunction::GetScienceNumber(static_cast<int64_t>(TrainExpPerSecond(*CurrentTrainRow()))));
    Node& node = label->GetNode();
    node.SetLocalPosition(Vec2(Random::Cosmetic().Range(-kLabelSpread, kLabelSpread), 0));
    Tween::LocalMoveY(&node, kLabelRise, kLabelSeconds).OnComplete([&node] { node.Destroy(); });
}

}  // namespace gf
