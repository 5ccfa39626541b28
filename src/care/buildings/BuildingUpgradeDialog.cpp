/*
 * Holds what the building upgrade dialogs share: the level display, the costs and the buttons. A
 * subclass supplies InitUI, which calls ShowLevel and ShowCost with its own table data, and
 * Upgrade, which should end in Upgraded on success to redraw.
 */
#include "care/buildings/BuildingUpgradeDialog.h"

#include "care/buildings/CostIcons.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/Prices.h"
#include "widgets/Display.h"
#include "widgets/PropsWidget.h"

namespace gf {

void BuildingUpgradeDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCueLevel, mNextLevel, mCostGold, mPropsWidgets, mCostRoot, mMaxLevelRoot,
              mButtonUpgradeLevelImage);
    GF_HANDLER(fields, ButtonClick, "upLevel", "close");
}

void BuildingUpgradeDialog::Start() {
    // A top-up may have turned a cost from red to affordable.
    Subscribe(Constant::MSG_NOTIFY_REFRESH_AD, [this] { InitUI(); });
    // InitUI is virtual, so this draws the subclass's building.
    InitUI();
}

void BuildingUpgradeDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "upLevel") Upgrade();
    if (button == "close") Close();
}

void BuildingUpgradeDialog::Upgraded() {
    InitUI();
}

// At the maximum level the next level is still written, but its group, the upgrade button and the
// costs give way to the maximum notice.
void BuildingUpgradeDialog::ShowLevel(int level, bool isMaxLevel) {
    mCueLevel->SetText(level);
    mNextLevel->SetText(level + 1);
    Display::ShowGroupOf(*mNextLevel, !isMaxLevel);
    Display::ShowGroupOf(*mButtonUpgradeLevelImage, !isMaxLevel);
    mCostRoot->SetActive(!isMaxLevel);
    mMaxLevelRoot->SetActive(isMaxLevel);
}

void BuildingUpgradeDialog::ShowCost(int gold, const std::vector<PropsAmount>& items) {
    mCostGold->ShowMySelfNumber(Constant::Gold_ID, GameFunction::GetArchitectureUpLevelRealPrice(gold));
    // Visibility follows the table's gold, not the computed real price; a cost of 0 is hidden.
    Display::ShowGroupOf(*mCostGold, gold > 0);
    ShowCostIcons(mPropsWidgets, items);
}

}  // namespace gf
