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
    GF_HANDLER(fields, ButtonClick, "Enter", "Close");
}

void BeautyEnterDialog::Start() {
    const bool isOpen = GameFunction::IsModuleOpen(OpenModuleType::Beauty);
    mEnterButton->SetActive(isOpen);
    mLockedEnterButton->SetActive(!isOpen);
    mLockedEnterText->SetText(ModuleLock::Describe(OpenModuleType::Beauty));
}

void BeautyEnterDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "Enter") Enter();
    if (button == "Close") Close();
}

void BeautyEnterDialog::Enter() {
    if (!ModuleLock::Admit(OpenModuleType::Beauty)) return;
    ApiHelper::CheckBeautyInfo([this](int code) {
        if (code != ResultCode::Done) return;
        Close();
        DialogManager::Instance->CreateDialog(Constant::BeautyDialog);
    });
}

}  // namespace gf
