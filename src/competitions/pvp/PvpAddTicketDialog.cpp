/*
 * Shows the ticket count and the wait for the next one, and trades a video for a refill. Refresh
 * reads UserModel, once at the start and then on each tick if tickets were missing. AdsClick
 * closes the dialog at once, so the refill finishes without it.
 */
#include "competitions/pvp/PvpAddTicketDialog.h"

#include "competitions/pvp/PvpDisplay.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/Utils.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/rules/PvpRules.h"

namespace gf {

void PvpAddTicketDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mTicketTxt, mAddTicketTime);
    GF_HANDLER(fields, CloseClick);
    GF_HANDLER(fields, AdsClick);
}

void PvpAddTicketDialog::Start() {
    Refresh();
    // With all tickets there is nothing to count down, so no scheduler is started.
    if (PvpDisplay::HasAllTickets()) return;
    const auto tick = [this] {
        if (const auto callBack = GetParameter<std::function<void()>>("callBack")) callBack();
        Refresh();
    };
    StartScheduler(tick, 1, -1);
}

void PvpAddTicketDialog::Refresh() {
    const int64_t wait = UserModel::Instance().mPvpInfo->pvpChallengeTicketDownTime;
    mTicketTxt->SetText(PvpDisplay::TicketText());
    // The waiting line disappears once the tickets are full.
    mAddTicketTime->SetActive(!PvpDisplay::HasAllTickets());
    mAddTicketTime->SetText(Utils::GetTimeHMS(wait) + "后挑战票+1");
}

void PvpAddTicketDialog::CloseClick() {
    AudioManager::PlayDefaultClickSound();
    Close();
}

void PvpAddTicketDialog::AdsClick() {
    AudioManager::PlayDefaultClickSound();
    // The callback is copied out now and the dialog itself is not captured, because the answer can
    // come after Close below.
    const auto refilled = [callBack = GetParameter<std::function<void()>>("callBack")](int code) {
        if (code != ResultCode::Done) return;
        if (callBack) callBack();
        DialogManager::AddTipDialog("挑战票已补满");
    };
    GameFunction::ShowRewardAd(DataConstant::AdPosition_PVP_Add_Ticket,
                               [refilled] { ApiHelper::AddPvpChallengeTicket(refilled); });
    Close();
}

}  // namespace gf
