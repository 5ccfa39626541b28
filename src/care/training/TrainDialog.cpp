/*
 * Runs the training screen and keeps three things in step for each rooster: its slot, its figure
 * in the scene and the labels above it. Start builds them from the player's training slots and
 * then pays experience every second. A click on a slot goes to CockItemEvent, which opens the
 * roster as a picker or offers the next slot for sale; the pick returns through OnTrainCock.
 * OnCockTrain and OffCockTrain then apply the change to all three.
 */
#include "care/training/TrainDialog.h"

#include "care/buildings/SlotPurchase.h"
#include "care/training/TrainCockItem.h"
#include "care/training/TrainCockProgressWidget.h"
#include "care/training/TrainGround.h"
#include "care/training/TrainScene.h"
#include "care/training/TrainSlotItem.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/rules/BuildingRules.h"
#include "model/rules/TrainRules.h"
#include "services/DataAnalyticsManager.h"
#include "tables/care/StaticTrain.h"
#include "tables/roosters/StaticCockSlot.h"

namespace gf {

namespace {

constexpr float kBlinkSeconds = 0.5f;
const Vec3 kLabelScale{0.4f, 0.4f, 1};

}  // namespace

void TrainDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mTrainScene, mTarinSlotItems, mTrainEffect, mTrainCockSlider, mAdsIconSprites, mAdsIcon,
              mUpLevelRed);
    GF_HANDLER(fields, ButtonClick, "close", "upgrade", "tip", "doubleExp");
}

void TrainDialog::Start() {
    // The figures come before the first payment, because a rooster that reaches the cap there is
    // taken off again through OffCockTrain.
    for (const auto& [index, slot] : UserModel::Instance().mTrainCocks) AddTrainCockEffect(slot.cockUID);
    // What was earned meanwhile is paid first, so that the slots estimate from today's levels.
    ReceiveCockExp();
    InitTrainCock();
    ShowUpLevelRed();

    const auto everySecond = [this] {
        ShowUpLevelRed();
        ReceiveCockExp();
    };
    StartScheduler(everySecond, 1, -1);
    StartScheduler([this] { BlinkAdsIcon(); }, kBlinkSeconds, -1);
    DataAnalyticsManager::Instance().OnRewardVideoButtonShow(DataConstant::AdPosition_TrainSpeed);
}

void TrainDialog::InitTrainCock() {
    for (int index = 0; index < std::ssize(mTarinSlotItems); ++index) {
        // A slot without an entry, whether free or not yet bought, is bound with UID 0.
        const TrainCockInfo* slot = FindValue(UserModel::Instance().mTrainCocks, index);
        BindSlot(index, slot ? slot->cockUID : 0);
    }
}

void TrainDialog::BindSlot(int index, int64_t uid) {
    mTarinSlotItems.at(index)->InitItem(uid, index, std::bind_front(&TrainDialog::CockItemEvent, this));
}

void TrainDialog::ReceiveCockExp() {
    UserModel& user = UserModel::Instance();
    // A copy, because PutOffTrainCock takes roosters out of training while the second loop is
    // still running.
    const auto slots = user.mTrainCocks;
    // Every rooster is paid, one at the cap too: the rule book then says so, before it leaves.
    for (const auto& [index, slot] : slots) ApiHelper::ReceiveTrainCockExp(slot.cockUID);
    // Read after the payments. Without a row there is no cap to compare with, so the roosters are
    // paid and all of them stay.
    const Static_Train_t* ground = CurrentTrainRow();
    if (!ground) return;
    bool hasAnyLeft = false;
    for (const auto& [index, slot] : slots) {
        const auto cock = user.FindCock(slot.cockUID);
        // The level is read again after the payment, so a rooster leaves in the same second in
        // which it reaches the cap. With a cap of 20, level 19 stays and level 20 goes.
        if (!cock || cock->level < ground->CockMaxLevel) continue;
        user.PutOffTrainCock(slot.cockUID);
        OffCockTrain(index, slot.cockUID);
        hasAnyLeft = true;
    }
    // One tip for the whole pass, however many roosters left in it.
    if (hasAnyLeft) DialogManager::AddTipDialog("已达到最大训练等级,自动离场");
}

void TrainDialog::ShowUpLevelRed() {
    mUpLevelRed->SetActive(GameFunction::BuildingTrainIsCanUpLevel());
}

void TrainDialog::BlinkAdsIcon() {
    // The counter runs on and the remainder picks the sprite: two sprites give 0, 1, 0, 1. The
    // list must not be empty, since the remainder is taken by its size.
    mAdsIcon->SetSprite(mAdsIconSprites[mBlinks++ % mAdsIconSprites.size()]);
}

// Slots are bought in order. With 3 open, slots 0 to 2 open the picker, slot 3 is offered for
// sale, and a click on slot 4 does nothing.
void TrainDialog::CockItemEvent(int index, int64_t) {
    const int openSlots = UserModel::Instance().mTrainSlotNumber;
    if (index < openSlots) {
        const auto onPicked = WhileAlive(this, [this](int slot, int64_t uid) { OnTrainCock(slot, uid); });
        DialogManager::Instance->CreateDialog(Constant::MyCocksDialog,
                                              {{"tittle", "Train"}, {"index", index}, {"callBack", onPicked}});
    } else if (index == openSlots) {
        // Slots from the bought one on hold no rooster, so all are bound with 0. The later ones
        // are redrawn too because the slot next in line for sale has moved up by one.
        const auto redrawFromHere = [this, index] {
            for (int slot = index; slot < std::ssize(mTarinSlotItems); ++slot) BindSlot(slot, 0);
        };
        OfferSlot(StaticDataInterface::CockSlot.GetTrainSlotPrice(index), ApiHelper::UnlockTarinSlot,
                  WhileAlive(this, redrawFromHere));
    }
}

// For a UID other than 0 the rooster goes into the slot, and the answer names the one it replaced.
// Nothing on the screen changes unless the code is Done.
void TrainDialog::OnTrainCock(int index, int64_t uid) {
    if (uid != 0) {
        ApiHelper::PutOnTrainCock(index, uid, [&](int code, int64_t removedUID) {
            if (code == ResultCode::Done) OnCockTrain(index, uid, removedUID);
        });
        return;
    }
    ApiHelper::PutOffTrainCock(index, [&](int code, int64_t removedUID) {
        if (code != ResultCode::Done) return;
        OffCockTrain(index, removedUID);
        DialogManager::AddTipDialog("斗鸡已下场");
    });
}

void TrainDialog::OnCockTrain(int index, int64_t uid, int64_t removedUID) {
    // The old figure goes before the new one comes. If both UIDs were the same, the other order
    // would remove the figure just added. A UID without a figure is harmless here.
    RemoveTrainCockEffect(removedUID);
    AddTrainCockEffect(uid);
    BindSlot(index, uid);
}

// Shared by the player's own removal and by the level cap, so it only updates the screen; the
// callers have already changed the training data.
void TrainDialog::OffCockTrain(int index, int64_t uid) {
    RemoveTrainCockEffect(uid);
    mTarinSlotItems.at(index)->InitFreeSlot();
}

void TrainDialog::AddTrainCockEffect(int64_t uid) {
    const Ref<TrainCockProgressWidget> labels = Instantiate(mTrainCockSlider, mTrainEffect);
    labels->GetNode().SetLocalScale(kLabelScale);
    // The scene returns null for a rooster that isn't owned; the labels then exist but stay idle.
    labels->InitItem(mTrainScene->AddTrainCock(uid));
    mTrainCockSliders[uid] = labels;
}

void TrainDialog::RemoveTrainCockEffect(int64_t uid) {
    // extract takes the entry out of the map and hands it over, so the node can be destroyed with
    // no stale entry left behind. For an unknown UID the handle is empty and the step is skipped.
    if (const auto labels = mTrainCockSliders.extract(uid)) labels.mapped()->GetNode().Destroy();
    mTrainScene->RemovetrainCock(uid);
}

void TrainDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "close") {
        DialogManager::Instance->DestroyAllDialog();
        EngineHelper::LoadSceneAsync(Constant::MainScene);
    } else if (button == "upgrade") {
        DialogManager::Instance->CreateDialog(Constant::TrainUpgradeLevelDialog);
    } else if (button == "tip") {
        DialogManager::Instance->CreateDialog(Constant::TrainTipDialog);
    } else if (button == "doubleExp") {
        OfferSpeedUp();
    }
}

// The steps are chained: the ad prompt is given the speed-up request as its callback, and that
// request is given onAnswer. The inner lambda holds a copy of onAnswer, as this method has
// returned by then. On Done the slots are bound afresh to show the new levels.
void TrainDialog::OfferSpeedUp() {
    const auto onAnswer = WhileAlive(this, [this](int code) {
        if (code != ResultCode::Done) return;
        InitTrainCock();
        DialogManager::AddTipDialog("斗鸡已获得收益");
    });
    GameFunction::OpenAdsTip(Constant::Train_Add_Exp_Ads, DataConstant::AdPosition_TrainSpeed,
                             [onAnswer] { ApiHelper::TrainSpeedUp(onAnswer); });
}

}  // namespace gf
