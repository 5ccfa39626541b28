/*
 * Holds two small dialogs that play the click sound and act on a button's word. One passes menu
 * choices on to the main catching UI, the other shows the stock of one energy item.
 */
#include "minigames/catching/dialogs/EntryDialogs.h"

#include <fmt/format.h>

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "minigames/catching/CatchMainUI.h"
#include "model/player/UserModel.h"
#include "tables/economy/StaticProps.h"
#include "widgets/PropsWidget.h"

namespace gf {

void EntryCatchDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_HANDLER(fields, ButtonClick, "close", "unlockTip", "upgradeLevelCatch");
}

void EntryCatchDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    // Every word but "close" goes on unchanged, so the hill dialogs are opened in one place.
    parameter == "close" ? Close() : CatchMainUI::OpenHillDialog(parameter);
}

void CatchEnergyNotEnoughDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mPropCount);
    GF_HANDLER(fields, ButtonClick, "close");
}

void CatchEnergyNotEnoughDialog::Start() {
    const auto items = StaticDataInterface::Props.GetPropsByType(PropsType::CatchEnergy);
    // Only the first item of this type is counted. If the table has none, the ID stays 0.
    if (!items.empty()) mPropsID = items.front()->ID;
    const int count = UserModel::Instance().GetPropsCount(mPropsID);
    mPropCount->SetText(fmt::format("{}/1", count));
    // One item is enough: a count of 0 reads "0/1" in the short colour, 3 reads "3/1" in the
    // other.
    mPropCount->SetColor(count < 1 ? PropsWidget::kShortColor : PropsWidget::kEnoughColor);
}

void CatchEnergyNotEnoughDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "close") Close();
}

}  // namespace gf
