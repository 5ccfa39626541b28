/*
 * Drives the main screen of the breeding house, where a nest holds a job, stands empty or has yet
 * to be unlocked. InitMating redraws the nests from the player's records at the start and whenever
 * MSG_UPDATE_MATING arrives, while ShowStatus refreshes the upgrade mark and the remaining
 * speed-up time by a scheduler. A nest reports back through MatingItemEvent, which opens the job's
 * dialog or offers the next slot for sale.
 */
#include "care/breeding/MatingDialog.h"

#include "care/breeding/MatingItem.h"
#include "care/buildings/SlotPurchase.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/Utils.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/rules/BuildingRules.h"
#include "model/rules/MatingRules.h"
#include "tables/roosters/StaticCockSlot.h"
#include "widgets/Display.h"

namespace gf {

void MatingDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mMatingItems, mUpLevelRed, mAddSpeedDownTime);
    GF_HANDLER(fields, ButtonClick, "close", "upgrade", "tip", "addSpeed");
}

void MatingDialog::Start() {
    Subscribe(Constant::MSG_UPDATE_MATING, [this] { InitMating(); });
    InitMating();
    ShowStatus();
    StartScheduler([this] { ShowStatus(); }, 1, -1);
}

void MatingDialog::InitMating() {
    for (int index = 0; index < std::ssize(mMatingItems); ++index) {
        // The records are looked up by job ID elsewhere, so here each nest searches for the job
        // that carries its own index. A nest without one gets ID 0.
        const MatingCockInfo* job = FindFirstValue(UserModel::Instance().mMatingCocks,
                                                   [index](const MatingCockInfo& each) { return each.index == index; });
        mMatingItems[index]->InitItem(job ? job->matingID : 0, index,
                                      std::bind_front(&MatingDialog::MatingItemEvent, this));
    }
}

void MatingDialog::ShowStatus() {
    mUpLevelRed->SetActive(GameFunction::BuildingMatingIsCanUpLevel());
    const int64_t speedUpLeft = UserModel::Instance().mMatingAddSpeedDownTime;
    mAddSpeedDownTime->SetText(Utils::GetTime(speedUpLeft));
    Display::ShowGroupOf(*mAddSpeedDownTime, speedUpLeft > 0);
}

void MatingDialog::MatingItemEvent(int64_t matingID, int index) {
    const int openSlots = UserModel::Instance().mMatingSlotNumber;
    // Slots are opened in order. With 3 open, indexes 0 to 2 lead to the dialog, 3 is offered for
    // sale and 4 does nothing.
    if (index < openSlots) {
        // An empty nest passes ID 0 here, for which the dialog finds no job and so lets the player
        // choose the parents.
        DialogManager::Instance->CreateDialog(Constant::MatingInfoDialog, {{"matingID", matingID}, {"index", index}});
    } else if (index == openSlots) {
        OfferSlot(StaticDataInterface::CockSlot.GetMatingSlotPrice(index), ApiHelper::UnlockMatingSlot,
                  WhileAlive(this, [this] { InitMating(); }));
    }
}

void MatingDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "close") {
        // Takes down the open dialogs before the change to the main scene begins.
        DialogManager::Instance->DestroyAllDialog();
        EngineHelper::LoadSceneAsync(Constant::MainScene);
    } else if (button == "upgrade") {
        DialogManager::Instance->CreateDialog(Constant::MatingUpgradeLevelDialog);
    } else if (button == "tip") {
        DialogManager::Instance->CreateDialog(Constant::MatingTipDialog);
    } else if (button == "addSpeed") {
        OfferSpeedUp();
    }
}

void MatingDialog::OfferSpeedUp() {
    // Wrapped before the ad is offered, since the screen may be gone by the time the answer comes.
    // The ad's own handler holds just this wrapped function and not the screen.
    const auto onAnswer = WhileAlive(this, [this](int code) {
        if (code != ResultCode::Done) return;
        InitMating();
        DialogManager::AddTipDialog("繁育已完成");
    });
    GameFunction::OpenAdsTip(Constant::Mating_Add_Speed_Ads, DataConstant::AdPosition_Mating_Add_Speed,
                             [onAnswer] { ApiHelper::StartAddSpeed(onAnswer); });
}

}  // namespace gf
