/*
 * Shows one chest slot of the arena and answers taps on it. Init binds the slot, after which
 * ShowState re-reads the chest from UserModel on a timer and on dialog changes, so no chest
 * pointer is kept. Taps on the chest open the dialog that fits its status, while OpenBoxClick
 * opens an unlocked one.
 */
#include "competitions/pvp/PvpBoxItem.h"

#include "competitions/pvp/PvpDisplay.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/CommonEventType.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/Utils.h"
#include "model/player/UserModel.h"
#include "model/rules/PvpRules.h"
#include "widgets/Display.h"

namespace gf {

void PvpBoxItem::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mBoxImg, mBoxStateObj, mDownTime, mOpenChessBtnObj, mLock);
    GF_QUIET_HANDLER(fields, BoxBtnClick);
    GF_HANDLER(fields, OpenBoxClick);
}

void PvpBoxItem::Init(int slotID) {
    // A negative slot marks the first call. Later calls only change the slot and must not add a
    // second timer or subscription.
    if (mSlotID < 0) {
        StartScheduler([this] { ShowState(); }, 1, -1);
        // Unlocking and opening a chest each end with a dialog coming or going.
        Subscribe(CommonEventType::COMMON_DIALOG_CHANGED, [this] { ShowState(); });
    }
    mSlotID = slotID;
    ShowState();
}

void PvpBoxItem::ShowState() {
    const PvpRewardBoxInfo* box = UserModel::Instance().FindPvpRewardBox(mSlotID);
    // A chest whose countdown has reached 0 but is still Unlocking shows neither clock nor open
    // button, just its picture.
    const bool isCounting = box && box->status == PvpRewardBoxStatus::Unlocking && box->downTime > 0;
    mBoxImg->SetActive(box != nullptr);
    mLock->SetActive(box && box->status == PvpRewardBoxStatus::Locking);
    mBoxStateObj->SetActive(isCounting);
    Display::ShowGroupOf(*mDownTime, isCounting);
    mOpenChessBtnObj->SetActive(box && box->status == PvpRewardBoxStatus::Unlocked);
    if (!box) return;
    EngineHelper::UpdateSprite(mChessPath + std::to_string(box->boxID), mBoxImg);
    mDownTime->SetText(Utils::GetTimeHMS(box->downTime));
}

void PvpBoxItem::BoxBtnClick() {
    const PvpRewardBoxInfo* box = UserModel::Instance().FindPvpRewardBox(mSlotID);
    // Before the sound, so that an empty slot stays silent.
    if (!box) return;
    AudioManager::PlayDefaultClickSound();
    // An unlocked chest has its own button, handled by OpenBoxClick.
    if (box->status == PvpRewardBoxStatus::Unlocked) return;
    const bool isWaiting = box->status == PvpRewardBoxStatus::Locking;
    // ChestDialog::Start reads the slot under this same key.
    DialogManager::Instance->CreateDialog(isWaiting ? Constant::UnlockChestDialog : Constant::UnlockingDialog,
                                          {{"index", mSlotID}});
}

void PvpBoxItem::OpenBoxClick() {
    AudioManager::PlayDefaultClickSound();
    PvpDisplay::PayAndShowReward([this](const auto& answer) { ApiHelper::OpenPvpRewardBox(mSlotID, answer); });
}

}  // namespace gf
