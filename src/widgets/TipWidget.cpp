/*
 * Shows a random hint when its screen starts and hides it after five seconds or on a tap. Start
 * runs ShowWhenDue, which waits and calls InitItem; that plays the hint and schedules HideTip
 * through mPendingHide.
 */
#include "widgets/TipWidget.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/core/EngineHelper.h"
#include "framework/core/TutorialGate.h"
#include "tables/tutorial/StaticTips.h"

namespace gf {

namespace {

constexpr float kShowSeconds = 5;

}  // namespace

void TipWidget::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mTittleId, mTip, mDelayTime);
}

void TipWidget::Awake() {
    Listen(UiEvent::Click, [this](const Pointer& pointer) { ButtonClick(pointer); });
}

Routine TipWidget::ShowWhenDue() {
    if (TutorialGate::IsTutorialRunning()) co_return;
    if (mDelayTime > 0) co_await WaitSeconds{mDelayTime};
    // A tutorial step that begins with the screen has begun by then.
    co_await EndOfFrame{};
    co_await NextFrame{};
    InitItem();
}

void TipWidget::InitItem() {
    // Asked again because a tutorial may have begun during the wait.
    if (TutorialGate::IsTutorialRunning()) return;
    const Static_Tips_t* tip = Random::Cosmetic().Pick(StaticDataInterface::Tips.GetTips(mTittleId));
    if (!tip) {
        SetActive(false);
        return;
    }
    mTip->SetText(tip->Des);
    GetComponent<Animator>()->Play("ShowTips");
    GetNode().SetCatchesPointer(true);
    // A second hint 3 seconds after the first would otherwise be hidden by the first one's timer
    // after 2 seconds.
    StopRoutine(mPendingHide);
    mPendingHide = CallAfter(kShowSeconds, [this] { HideTip(); });
}

void TipWidget::HideTip() {
    GetComponent<Animator>()->Play("HideTips");
    GetNode().SetCatchesPointer(false);
}

void TipWidget::ButtonClick(const Pointer& data) {
    // Stops the timer, which would otherwise play the hiding animation a second time.
    StopRoutine(mPendingHide);
    EngineHelper::PassEvent(data, UiEvent::Click);
    HideTip();
}

}  // namespace gf
