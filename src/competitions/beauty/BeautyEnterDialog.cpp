/*
 * Shows the contest's entry as open or locked and lets the player through. Entering passes two
 * gates in turn, the module lock and then CheckBeautyInfo, whose callback replaces this dialog
 * with the contest.
 */
#include "competitions/beauty/BeautyEnterDialog.h"

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/formulas/Eligibility.h"
#include "model/rules/AuctionRules.h"
#include "tables/GameEnums.h"
#include "village/hub/ModuleLock.h"

namespace gf {

void BeautyEnterDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mEnterButton, mLockedEnterButton, mLockedEnterText);
    GF_QUIET_HANDLER(fields, ButtonClick, "Enter", "Close");
}

void BeautyEnterDialog::Start() {
    const bool isOpen = GameFunction::IsModuleOpen(OpenModuleType::Beauty);
    // The two buttons take opposite states, so exactly one of them is switched on.
    mEnterButton->SetActive(isOpen);
    mLockedEnterButton->SetActive(!isOpen);
    mLockedEnterText->SetText(ModuleLock::Describe(OpenModuleType::Beauty));
}

// Only entering is heard: the close is silent.
void BeautyEnterDialog::ButtonClick(const std::string& button) {
    if (button == "Enter") Enter();
    if (button == "Close") Close();
}

void BeautyEnterDialog::Enter() {
    AudioManager::PlayDefaultClickSound();
    // Start only decides how the entry looks; this is the check that actually turns the player
    // back.
    if (!ModuleLock::Admit(OpenModuleType::Beauty)) return;
    ApiHelper::CheckBeautyInfo([this](int code) {
        // Any other code leaves the poster open, so the player can try again or close it.
        if (code != ResultCode::Done) return;
        Close();
        DialogManager::Instance->CreateDialog(Constant::BeautyDialog);
    });
}

}  // namespace gf
