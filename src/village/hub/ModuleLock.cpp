/*
 * Gates features by campaign progress, with the refusal worded from the level table.
 */
#include "village/hub/ModuleLock.h"

#include "framework/dialogs/DialogManager.h"
#include "model/formulas/Eligibility.h"
#include "tables/GameEnums.h"
#include "tables/campaign/StaticGamelevel.h"

namespace gf {

std::string ModuleLock::Describe(OpenModuleType module) {
    return "需通过" + StaticDataInterface::GameLevel.GetUnlockModuelName(module) + "关";
}

bool ModuleLock::Admit(OpenModuleType module) {
    const bool isOpen = GameFunction::IsModuleOpen(module);
    // Only a refusal shows a tip; an open feature passes silently and the caller goes on.
    if (!isOpen) DialogManager::AddTipDialog(Describe(module));
    return isOpen;
}

}  // namespace gf
