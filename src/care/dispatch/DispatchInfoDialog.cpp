/*
 * Shows one realm in two states, told apart by whether Realm::FindExpedition returns a record.
 * Without one, the player fills the slots by hand or through QuicklyDispatch; both go through
 * OnDispatch, which also refreshes the summed power. With one, the slots show the team that is out
 * and a scheduler keeps the countdown current. Starting, skipping and cancelling go through
 * ApiHelper, and only a Done result changes the screen and announces the change to the list of
 * realms.
 */
#include "care/dispatch/DispatchInfoDialog.h"

#include <fmt/format.h>
#include <algorithm>
#include "care/dispatch/DispatchCockItem.h"
#include "care/dispatch/Realm.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/Utils.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/rules/CockRules.h"
#include "model/rules/DispatchRules.h"
#include "tables/care/StaticDispatch.h"
#include "widgets/PropsWidget.h"

namespace gf {

namespace {

const Color kTooWeak = Color::FromRgb(0xff0000);
const Color kStrongEnough = Color::FromRgb(0x00ff00);

// Keeps each power beside its uid, so that sorting and summing need not compute it again.
struct Candidate {
    int64_t uid;
    int power;
};

// Leaves out roosters that are already on an expedition or mating. QuicklyDispatch relies on the
// ascending order.
std::vector<Candidate> FreeRoostersWeakestFirst() {
    std::vector<Candidate> candidates;
    for (const auto& [uid, cock] : UserModel::Instance().mCocks) {
        if (!ApiHelper::IsCockDispatch(uid) && !ApiHelper::IsCockMating(uid))
            candidates.push_back({uid, GameFunction::GetMyCockFightPower(uid)});
    }
    // Stable, so roosters of equal power keep the order they have in mCocks.
    std::ranges::stable_sort(candidates, {}, &Candidate::power);
    return candidates;
}

}  // namespace

void DispatchInfoDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCockItems, mPropsWidgets, mIcon, mIconSprites, mRequireFightPower, mCurFightPower);
    GF_FIELDS(fields, mDownTime, mSkipTimes, mStartDispatchRoot, mDispatchingRoot, mButtonQuickly, mCancleButton);
    // These names must match the strings that ButtonClick compares, spelling included.
    GF_HANDLER(fields, ButtonClick, "close", "disptach", "quicklyComplete", "cancleDispatch", "quicklyOnWar");
}

void DispatchInfoDialog::Start() {
    mDispatchID = GetParameter<int>("dispatchID");
    mDispatchData = StaticDataInterface::Dispatch.GetDispach(mDispatchID);
    // UpdateDownTime reads mDispatchData without a check, so an unknown realm has to stop here,
    // before the scheduler starts.
    if (!mDispatchData) return Close();
    // Must be set before InitCockItem, whose power refresh picks its colour by this value.
    mRequireFightPowerValue = mDispatchData->FightPowerDemand;
    mRequireFightPower->SetText(mRequireFightPowerValue);
    mIcon->SetSprite(mIconSprites.at(Realm::PictureIndex(mDispatchID)));
    InitCockItem();
    // InitCockItem has already drawn the first countdown; this keeps it moving.
    StartScheduler([this] { UpdateDownTime(); }, 1, -1);
    Realm::ShowReward(mDispatchID, mPropsWidgets);
}

void DispatchInfoDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "close") {
        Close();
    } else if (button == "disptach") {
        StartDispatch();
    } else if (button == "quicklyComplete") {
        SkipByVideo();
    } else if (button == "cancleDispatch") {
        // The answer may come after this dialog has closed, hence WhileAlive around the use of
        // `this`.
        DialogManager::AddPopDialog("确定要取消派遣吗?", WhileAlive(this, [this] { CancleDispatch(); }), [] {});
    } else if (button == "quicklyOnWar") {
        QuicklyDispatch();
    }
}

// Draws the slots for the state the realm is in. It runs at the start and again after a team is
// sent, when the same slots turn from editable to fixed.
void DispatchInfoDialog::InitCockItem() {
    const DispatchInfos* expedition = Realm::FindExpedition(mDispatchID);
    for (int i = 0; i < std::ssize(mCockItems); ++i) {
        if (!expedition) {
            // A uid of 0 empties the slot, and OnDispatch makes it clickable.
            OnDispatch(i, 0);
        } else if (UserModel::Instance().FindCock(expedition->cocks.at(i))) {
            // No click handler is passed here, unlike in OnDispatch, so this team is not offered
            // for editing.
            mCockItems[i]->InitCockItem(expedition->cocks[i], i);
        } else if (i < std::ssize(expedition->cockIDs)) {
            // The player no longer has this rooster, so the slot falls back on the icon id kept in
            // the expedition.
            mCockItems[i]->ShowCockIcon(expedition->cockIDs[i]);
        }
    }
    RefreshFightPower();
    UpdateDownTime();
}

void DispatchInfoDialog::RefreshFightPower() {
    int64_t total = 0;
    for (const int64_t uid : Team()) total += GameFunction::GetMyCockFightPower(uid);
    mCurFightPower->SetText(total);
    // Meeting the demand exactly counts as enough: 300 against a demand of 300 is green, 299 is
    // red.
    mCurFightPower->SetColor(total < mRequireFightPowerValue ? kTooWeak : kStrongEnough);
}

void DispatchInfoDialog::UpdateDownTime() {
    const DispatchInfos* expedition = Realm::FindExpedition(mDispatchID);
    mStartDispatchRoot->SetActive(!expedition);
    mDispatchingRoot->SetActive(expedition);
    // Everything below reads the record, which is gone once an expedition is cancelled or paid.
    if (!expedition) return;
    mDownTime->SetText(Utils::GetTime(expedition->downTime));
    mSkipTimes->SetText(fmt::format("{}/{}", expedition->skipTimes, mDispatchData->AdCount));
    // Skipping needs both time left and a video left. With AdCount 3 and 60 seconds to go,
    // skipTimes 2 shows the skip button, while skipTimes 3 shows the cancel button in its place.
    const bool canSkip = expedition->downTime > 0 && expedition->skipTimes < mDispatchData->AdCount;
    mButtonQuickly->SetActive(canSkip);
    mCancleButton->SetActive(!canSkip);
}

std::vector<int64_t> DispatchInfoDialog::Team() const {
    std::vector<int64_t> team;
    for (const auto& slot : mCockItems) team.push_back(slot->UID);
    return team;
}

// Hands the picker the current team and the slot being filled. Its choice comes back through
// OnDispatch, which redraws that slot.
void DispatchInfoDialog::CockItemClick(int index) {
    const auto onPicked = WhileAlive(this, [this](int slot, int64_t uid) { OnDispatch(slot, uid); });
    DialogManager::Instance->CreateDialog(
        Constant::MyCocksDialog,
        {{"tittle", "dispatch"}, {"cocksUIDList", Team()}, {"index", index}, {"callBack", onPicked}});
}

// The one way a slot changes while the team is being put together. The click handler is passed
// anew each time, so a filled slot can still be changed, and the total follows at once.
void DispatchInfoDialog::OnDispatch(int index, int64_t uid) {
    mCockItems.at(index)->InitCockItem(uid, index, [this](int64_t, int slot) { CockItemClick(slot); });
    RefreshFightPower();
}

void DispatchInfoDialog::QuicklyDispatch() {
    const std::vector<Candidate> candidates = FreeRoostersWeakestFirst();
    const int teamSize = std::ssize(mCockItems);
    // With too few free roosters the slots stay as they were; no partial team is offered.
    if (std::ssize(candidates) < teamSize) return;
    const auto powerFrom = [&](int first) {
        int64_t power = 0;
        for (int i = 0; i < teamSize; ++i) power += candidates[first + i].power;
        return power;
    };
    // Slides a window of neighbours up the sorted list until it meets the demand or reaches the
    // end. With powers 10, 20, 30, 40, 50 and a demand of 80, the first window gives 60 and the
    // second 90, so 20, 30 and 40 go. With a demand of 500 it stops at the last window, 30, 40 and
    // 50.
    int first = 0;
    while (first + teamSize < std::ssize(candidates) && powerFrom(first) < mRequireFightPowerValue) ++first;
    for (int i = 0; i < teamSize; ++i) OnDispatch(i, candidates[first + i].uid);
}

void DispatchInfoDialog::StartDispatch() {
    ApiHelper::StartDispatch(mDispatchID, Team(), [this](int code) {
        if (code != ResultCode::Done) return;
        DialogManager::AddTipDialog("派遣成功");
        Realm::AnnounceChange();
        // The expedition now exists, so this redraws the slots as fixed and switches to the
        // countdown.
        InitCockItem();
    });
}

// The video and the request may both outlast the dialog, so the callbacks hold a Ref and a copy of
// the id instead of `this`. The list is told of the change even if the dialog is gone.
void DispatchInfoDialog::SkipByVideo() {
    GameFunction::ShowRewardAd(DataConstant::AdPosition_Dispatch_Quickly_Complete,
                               [dialog = Ref(this), id = mDispatchID] {
                                   ApiHelper::QuicklyCompleteDispatch(id, [dialog](int code) {
                                       if (code != ResultCode::Done) return;
                                       if (dialog) dialog->Close();
                                       Realm::AnnounceChange();
                                   });
                               });
}

void DispatchInfoDialog::CancleDispatch() {
    ApiHelper::CancleDispatch(mDispatchID, [this](int code) {
        if (code != ResultCode::Done) return;
        // Reads the record again, so the start controls return at once instead of at the next
        // scheduler run.
        UpdateDownTime();
        DialogManager::AddTipDialog("已取消派遣");
        Realm::AnnounceChange();
    });
}

}  // namespace gf
