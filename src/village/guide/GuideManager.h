#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/CustomBehaviour.h"
#include "framework/core/TutorialGate.h"
#include "tables/GameEnums.h"
#include "village/guide/GuideCommand.h"
#include "village/guide/GuideItem.h"

namespace gf {

class EventTriggerListener;
class GuidanceCut;
class GuideDialogue;
class GuideHand;
class GuideUnforceNode;
class TipCtrl;

// The tutorial's director, one in every scene. It runs one step at a time, out of those that the scene's GuideCtrl
// lists offer, and records the progress in the player state. docs/tutorial.md says how to write steps.
//
// The rest of the game needs only three calls, all safe in a scene without a director:
//
//     GuideManager::TriggerCommand(GuideCommand::StartBattle);
//     GuideManager::FinishedCommand(GuideCommand::Drag_Joystick);
//     if (GuideManager::IsTutorialRunning()) ...
class GuideManager : public CustomBehaviour, public TutorialGate {
public:
    static inline Ref<GuideManager> Instance;

    // Lets a step that waits for `com` start within the next 0.1 s. Ignored while a step is current.
    static void TriggerCommand(GuideCommand com);
    // Ends the running step, if it waits for `com`.
    static void FinishedCommand(GuideCommand com);

    void Describe(Fields& fields) override;

    bool IsGuiding() const override;
    bool IsMaskTouch() const override { return mIsMaskTouch; }
    // Null when no step is current.
    const GuideItem* GetCurGuideItem() const { return mCurGuide ? &*mCurGuide : nullptr; }

    // Whether the step may start now. A group that the player has outgrown is recorded as finished instead.
    bool CheckGuide(const GuideItem& item);
    // Makes the step current, unless another is, and shows it after its delay.
    void AddGuide(const GuideItem& item);

    // Shows the hint if its conditions hold and the tutorial is at rest; answers whether it did.
    bool CheckUnforceGuide(const UnforceGuideItem& item);
    void AddUnforceGuide(const UnforceGuideItem& item);

    // The tap on a dialogue box.
    void DialogClickEvent();

protected:
    void Awake() override;

private:
    static constexpr int64_t kNoTimer = -1;

    void LateUpdate() override;
    void ExecuteGuide();
    // Holds the current step back while a dialog covers its target, and brings it on when the dialog is gone.
    void StandAsideForDialogs();
    void IgnoreTapsFor(float seconds);
    void StartClickStep(const GuideItem& item);
    void StartDrawStep(const GuideItem& item);
    // The cut-out round the target and the hand over it.
    void ShowTarget(const GuideItem& item);
    void ShowCut(const GuideItem& item, bool isDark);
    EventTriggerListener& ListenOn(Node& node);

    void ClickEvent();
    void EndDragEvent(const Pointer& pointer);
    void CurGuideFinished();
    void HideViews();

    Ref<GuidanceCut> mCircleCtrl, mRectCtrl;
    Ref<TipCtrl> mTipCtrl;
    Ref<GuideDialogue> mDialogueGuideCtrl;
    Ref<GuideHand> mGuideHand;
    Ref<GuideUnforceNode> mGuideUnforceNode;
    Ref<Node> mOperationMask;  // Blocks input before a step, and is the target of a tap-anywhere step.
    Ref<Node> mDelayOperationMask;

    // A copy, because the layout that offered the step may close before the step ends.
    std::optional<GuideItem> mCurGuide;
    // The title that the current step's tip keeps off, if any.
    Ref<const Node> mTipTitle;
    Ref<EventTriggerListener> mListener;
    GuideCommand mGuideFinishedCommand = GuideCommand::None;
    GuideCommand mGuideTriggerCommand = GuideCommand::None;
    int64_t mSchedulerResetCommand = kNoTimer;
    bool mIsMaskTouch = false;
    bool mIsRunning = false;       // The current step has been shown.
    bool mIsBehindDialog = false;  // A dialog covers its target; it waits to be shown, or to be shown again.
    GuideReleaseOperationType mGuideReleaseOperationType = GuideReleaseOperationType::None;
};

}  // namespace gf
