#include "village/guide/GuideManager.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/TipCtrl.h"
#include "framework/widgets/EventTriggerListener.h"
#include "model/formulas/Eligibility.h"
#include "model/player/UserModel.h"
#include "model/rules/TaskRules.h"
#include "services/DataAnalyticsManager.h"
#include "tables/tutorial/StaticGuide.h"
#include "village/guide/GuidanceCut.h"
#include "village/guide/GuideDialogue.h"
#include "village/guide/GuideHand.h"
#include "village/guide/GuideUnforceNode.h"

namespace gf {
namespace {

constexpr float kTriggerSeconds = 0.1f;
// How far the player's drag may differ from the one that the hand shows.
constexpr float kDragTolerance = 200;
// Of the screen's height, above or below its middle.
constexpr float kTipOffset = 0.3f;

// The values of the table's ReleaseOperation column.
constexpr int kLockHints = 1;
constexpr int kUnlockHints = 2;

bool IsRequiredGroupFinished(int groupID) {
    return groupID == 0 || UserModel::Instance().IsGuideGroupFinished(groupID);
}

bool IsPlayerReadyFor(const Static_Guide_t& row) {
    const UserModel& user = UserModel::Instance();
    if (user.IsGuideGroupFinished(row.ID) && user.mGuideGroupID != row.ID) return false;
    return user.mUserLevel >= row.RequireLevel && GameFunction::IsOpenFunction(row.RequireStage) &&
           IsRequiredGroupFinished(row.RequireGuideGroupID);
}

bool IsNextStep(const Static_Guide_t& row) {
    const UserModel& user = UserModel::Instance();
    if (user.mGuideGroupID == 0 && user.mGuideIndexID == 0) return row.Index == 1 || row.IsBegin;
    return row.ID == user.mGuideGroupID && row.Index == user.mGuideIndexID;
}

void SkipGroup(int groupID) {
    ApiHelper::AddFinishedGuideGroupID(groupID);
    // A position left on a skipped group would hold up every other group and every hint.
    if (UserModel::Instance().mGuideGroupID == groupID) ApiHelper::RefreshGuide(0, 0);
}

void RecordProgress(const Static_Guide_t& row) {
    if (StaticDataInterface::Guide.IsFinishGuide(row.ID, row.Index)) {
        ApiHelper::AddFinishedGuideGroupID(row.ID);
        ApiHelper::RefreshGuide(0, 0);
    } else {
        ApiHelper::RefreshGuide(row.ID, row.Index + 1);
    }
    if (row.SkipGuideGroupID > 0) ApiHelper::AddFinishedGuideGroupID(row.SkipGuideGroupID);
}

// The first title showing below a node, depth first.
const Node* ActiveTitleIn(const Node& node) {
    for (const Ref<Node>& child : node.Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        if (child->Name() == "Title") return child.Get();
        if (const Node* title = ActiveTitleIn(*child)) return title;
    }
    return nullptr;
}

// The title of the dialog that holds a node, or else of the screen that it is on, if any.
const Node* TitleAbove(const Node& node) {
    for (Ref<Node> panel = node.Parent(); panel; panel = panel->Parent()) {
        if (panel->Name() != "Panel") continue;
        if (const Ref<Node> title = panel->Find("Title")) return title.Get();
    }
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (const Node* title = ActiveTitleIn(*above)) return title;
    }
    return nullptr;
}

// In the layer's space, whose origin is the middle of the screen. A tip in the top part keeps off the title of the
// target's dialog or screen: above it where the screen leaves room, else just below it.
Vec2 TipPosition(GuidePosition position, const Node* title, const Node& layer) {
    constexpr float kTipHalfHeight = 95, kGap = 16;
    const float offset = kTipOffset * layer.Size().y;
    if (position == GuidePosition::Center) return {};
    if (position == GuidePosition::Bottom) return {0, -offset};
    if (!title) return {0, offset};
    const Rect rect = title->ScreenRect();
    const float middle = layer.ScreenRect().Center().y;
    const float above = rect.max.y + kGap + kTipHalfHeight;
    if (above + kTipHalfHeight + kGap <= layer.ScreenRect().max.y) return {0, above - middle};
    return {0, rect.min.y - kGap - kTipHalfHeight - middle};
}

// The one of the layer's children that holds the node, if any.
const Node* ChildHolding(const Node& layer, const Node& node) {
    const Node* child = &node;
    while (child && child->Parent().Get() != &layer) child = child->Parent().Get();
    return child;
}

// Whether a tap on the step's target would land on an open dialog instead. The tutorial's layer lies above the
// dialogs, so while one covers the target the cut-out would take every tap meant for the dialog and the target alike.
bool IsTargetUnderDialog(const GuideItem& item) {
    const bool hasTarget =
        item.mGuideType == GuideType::Draw ||
        (item.mGuideType == GuideType::Click && item.mClickGuideContineType == GuideContinueType::ClickMask);
    if (!hasTarget || !item.mClickImage || !DialogManager::Instance) return false;
    const Node& target = *item.mClickImage;
    // A temporary area is placed over its sprite only when the step begins.
    const Vec2 point = item.mIsTempArea && item.mSceneFixSpriteRenderer
                           ? item.mSceneFixSpriteRenderer->GetNode().ScreenPosition()
                           : target.ScreenRect().Center();
    const Node& layer = DialogManager::Instance->GetNode();
    for (const Ref<Node>& hit : Input::HitList(point)) {
        if (hit->IsWithin(target)) return false;
        const Node* dialog = ChildHolding(layer, *hit);
        if (dialog && !target.IsWithin(*dialog)) return true;
    }
    return false;
}

void LayOver(Node& area, const Image& sprite) {
    const Node& node = sprite.GetNode();
    const Vec2 size = node.Size() == Vec2() ? sprite.NativeSize() : node.Size();
    area.SetWorldPosition(node.ScreenPosition());
    area.SetPivot(node.Pivot());
    area.SetSize(node.ToScreen().Apply(Rect{{}, size}).Size());
}

}  // namespace

void GuideManager::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mCircleCtrl, mRectCtrl, mTipCtrl, mDialogueGuideCtrl, mGuideHand, mGuideUnforceNode,
              mOperationMask, mDelayOperationMask);
    GF_QUIET_HANDLER(fields, DialogClickEvent);
}

void GuideManager::Awake() {
    Instance = this;
    PublishGate();
}

void GuideManager::TriggerCommand(GuideCommand com) {
    GuideManager* const self = Instance;
    if (!self || self->mCurGuide) return;
    self->mGuideTriggerCommand = com;
    self->mSchedulerResetCommand = self->StartSchedulerOnce(
        [self] {
            self->mGuideTriggerCommand = GuideCommand::None;
            self->mSchedulerResetCommand = kNoTimer;
        },
        kTriggerSeconds);
}

void GuideManager::FinishedCommand(GuideCommand com) {
    if (Instance && com != GuideCommand::None && com == Instance->mGuideFinishedCommand) Instance->CurGuideFinished();
}

bool GuideManager::IsGuiding() const {
    return mCurGuide || mOperationMask->IsActive();
}

bool GuideManager::CheckGuide(const GuideItem& item) {
    if (mCurGuide) return false;
    const Static_Guide_t* row = item.GetGuideData();
    if (!row) {
        Log::Error("引导数据不存在:组={},索引={} ({})", item.mGuideGroupID, item.mGuideInx, item.mGuideID);
        return false;
    }
    if (!IsPlayerReadyFor(*row)) return false;
    if (item.mTriggerCommand != GuideCommand::None && item.mTriggerCommand != mGuideTriggerCommand) return false;
    if (row->SkipStageID > 0 && GameFunction::IsOpenFunction(row->SkipStageID)) {
        SkipGroup(row->ID);
        return false;
    }
    return IsNextStep(*row);
}

void GuideManager::AddGuide(const GuideItem& item) {
    if (mCurGuide) return;
    mCurGuide = item;
    mGuideTriggerCommand = GuideCommand::None;
    RemoveScheduler(std::exchange(mSchedulerResetCommand, kNoTimer));
    if (item.mDelayTime > 0) {
        mOperationMask->SetActive(true);
        StartSchedulerOnce([this] { ExecuteGuide(); }, item.mDelayTime);
    } else {
        ExecuteGuide();
    }
}

void GuideManager::ExecuteGuide() {
    const GuideItem& item = *mCurGuide;
    mOperationMask->SetActive(false);
    // Left free, the player can close the dialog; LateUpdate starts the step then.
    mIsBehindDialog = IsTargetUnderDialog(item);
    if (mIsBehindDialog) return;
    mGuideUnforceNode->StopGuide();
    item.mOnGuideStart.Raise();
    mGuideFinishedCommand = item.mFinishedCommand;
    IgnoreTapsFor(item.mMaskTouchDelayTime);

    const std::string& tip = item.GetGuideData()->Tip;
    // Looked for once: the search may cover the whole screen.
    mTipTitle = item.mClickImage ? TitleAbove(*item.mClickImage) : nullptr;
    const Vec2 tipPosition = TipPosition(item.mGuideTipsPosition, mTipTitle.Get(), GetNode());
    mTipCtrl->Init(tip, tipPosition);
    switch (item.mGuideType) {
        case GuideType::Click: StartClickStep(item); break;
        case GuideType::Draw: StartDrawStep(item); break;
        case GuideType::Dialogue: mDialogueGuideCtrl->Init(tip, tipPosition, item.mIsMaskBlack); break;
        case GuideType::Custom: break;
    }
    mIsRunning = true;
}

void GuideManager::StandAsideForDialogs() {
    const bool isCovered = IsTargetUnderDialog(*mCurGuide);
    if (isCovered == mIsBehindDialog) return;
    if (!mIsRunning) return ExecuteGuide();
    // A dialog that the game opened during the step: the cut-out and the hand make way until it is closed.
    mIsBehindDialog = isCovered;
    if (isCovered) {
        mCircleCtrl->SetActive(false);
        mRectCtrl->SetActive(false);
        mGuideHand->EndGuide();
    } else {
        ShowTarget(*mCurGuide);
    }
}

void GuideManager::LateUpdate() {
    if (mCurGuide && (mIsRunning || mIsBehindDialog)) StandAsideForDialogs();
    // The target's dialog may still be popping in when the step begins.
    if (mCurGuide && mCurGuide->mGuideTipsPosition == GuidePosition::Top && mTipCtrl->GetNode().IsActive())
        mTipCtrl->GetNode().SetLocalPosition(TipPosition(GuidePosition::Top, mTipTitle.Get(), GetNode()));
}

void GuideManager::IgnoreTapsFor(float seconds) {
    mIsMaskTouch = seconds > 0;
    mDelayOperationMask->SetActive(mIsMaskTouch);
    if (mIsMaskTouch) StartSchedulerOnce([this] { IgnoreTapsFor(0); }, seconds);
}

void GuideManager::StartClickStep(const GuideItem& item) {
    if (item.mIsTempArea && item.mClickImage && item.mSceneFixSpriteRenderer)
        LayOver(*item.mClickImage, *item.mSceneFixSpriteRenderer);
    ShowTarget(item);
    if (item.mFinishedCommand != GuideCommand::None) return;

    // A target that went away during the delay must not leave the player with nothing to tap.
    const bool anywhere = item.mClickGuideContineType == GuideContinueType::ClickAll || !item.mClickImage;
    EventTriggerListener& listener = ListenOn(anywhere ? *mOperationMask : *item.mClickImage);
    listener.enablePass = !anywhere && item.mEnablePass;
    listener.onClick.Add(WhileAlive(this, [this](Node&, const Pointer&) { ClickEvent(); }));
}

void GuideManager::StartDrawStep(const GuideItem& item) {
    ShowTarget(item);
    ListenOn(*item.mClickImage).onEndDrag.Add(WhileAlive(this, [this](Node&, const Pointer& pointer) {
        EndDragEvent(pointer);
    }));
}

void GuideManager::ShowTarget(const GuideItem& item) {
    if (item.mGuideType == GuideType::Draw) {
        ShowCut(item, item.mIsMaskBlack);
        mGuideHand->StartDrawGuide(item);
    } else {
        ShowCut(item, item.mIsMaskBlack || !item.mIsShowHand);
        mGuideHand->StartClickGuide(item);
    }
}

void GuideManager::ShowCut(const GuideItem& item, bool isDark) {
    const bool isRect = item.mGuideShape == GuideShape::Rect;
    mRectCtrl->SetActive(isRect);
    mCircleCtrl->SetActive(!isRect);
    (isRect ? mRectCtrl : mCircleCtrl)->Init(item.mClickImage, item.mGuideShape, isDark);
}

EventTriggerListener& GuideManager::ListenOn(Node& node) {
    node.SetCatchesPointer(true);
    mListener = EventTriggerListener::GetListener(node);
    return *mListener;
}

void GuideManager::DialogClickEvent() {
    if (!mCurGuide || mCurGuide->mGuideType != GuideType::Dialogue) return;
    if (mGuideFinishedCommand != GuideCommand::None || !mDialogueGuideCtrl->mIsVailed) return;
    AudioManager::PlayDefaultClickSound();
    CurGuideFinished();
}

void GuideManager::ClickEvent() {
    if (mIsMaskTouch) return;
    CurGuideFinished();
    AudioManager::PlayDefaultClickSound();
}

void GuideManager::EndDragEvent(const Pointer& pointer) {
    if (!mCurGuide || mCurGuide->mGuideType != GuideType::Draw) return;
    if (!mCurGuide->mIsNotCheckDrawLen) {
        const Vec2 expected = mCurGuide->mDrawEnd->ScreenPosition() - mCurGuide->mDrawStart->ScreenPosition();
        const float miss = glm::distance(expected, pointer.position - pointer.pressPosition);
        Log::Debug("The tutorial's drag was missed by {}", miss);
        if (miss >= kDragTolerance) return;
    }
    CurGuideFinished();
}

void GuideManager::HideViews() {
    mOperationMask->SetActive(false);
    mCircleCtrl->SetActive(false);
    mRectCtrl->SetActive(false);
    mTipCtrl->Close();
    mGuideHand->EndGuide();
    mDialogueGuideCtrl->Close();
    RemoveAllScheduler();
    IgnoreTapsFor(0);
    mIsRunning = mIsBehindDialog = false;
}

void GuideManager::CurGuideFinished() {
    HideViews();
    if (!mCurGuide) return;
    // Cleared first, so that an end handler which reports the same command does not end the step twice.
    mGuideFinishedCommand = GuideCommand::None;
    if (mListener) std::exchange(mListener, nullptr)->DestroyComponent();
    if (mCurGuide->mIsTempArea && mCurGuide->mClickImage) mCurGuide->mClickImage->SetActive(false);

    const Static_Guide_t& row = *mCurGuide->GetGuideData();
    RecordProgress(row);
    mCurGuide->mOnGuideEnd.Raise();
    if (row.ReleaseOperation == kLockHints) mGuideReleaseOperationType = GuideReleaseOperationType::Lock;
    if (row.ReleaseOperation == kUnlockHints) mGuideReleaseOperationType = GuideReleaseOperationType::Unlock;
    DataAnalyticsManager::Instance().OnGuideEvent(row.ID, row.Index, row.Remark);
    mCurGuide.reset();
}

bool GuideManager::CheckUnforceGuide(const UnforceGuideItem& item) {
    if (mCurGuide || mGuideUnforceNode->IsShowing() || UserModel::Instance().mGuideGroupID != 0) return false;
    if (mGuideReleaseOperationType == GuideReleaseOperationType::Lock) return false;
    if (!IsRequiredGroupFinished(item.mRequireGuideGroupID)) return false;
    if (!GameFunction::IsOpenFunction(item.mRequireStageMin)) return false;
    if (item.mRequireStageMax != 0 && GameFunction::IsOpenFunction(item.mRequireStageMax)) return false;
    AddUnforceGuide(item);
    return true;
}

void GuideManager::AddUnforceGuide(const UnforceGuideItem& item) {
    mGuideUnforceNode->Init(item);
}

}  // namespace gf
