/*
 * Compares the breeding house's current level with the next and sends the upgrade request. InitUI
 * reads the level from UserModel on each redraw, so it also serves to show the result of an
 * upgrade.
 */
#include "care/breeding/MatingUpgradeLevelDialog.h"

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "model/ResultCode.h"
#include "model/player/UserModel.h"
#include "model/rules/BuildingRules.h"
#include "tables/care/StaticMating.h"
#include "widgets/Display.h"

namespace gf {

void MatingUpgradeLevelDialog::Describe(Fields& fields) {
    BuildingUpgradeDialog::Describe(fields);
    GF_FIELDS(fields, mCurChildIndex, mNextChildIndex);
}

void MatingUpgradeLevelDialog::InitUI() {
    const int level = UserModel::Instance().mMatintLevel;
    const Static_Mating_t* curData = StaticDataInterface::Mating.GetMating(level);
    const Static_Mating_t* next = StaticDataInterface::Mating.GetMating(level + 1);
    if (!curData) return;
    ShowLevel(level, !next);
    mCurChildIndex->SetText(curData->MaxGeneration);
    Display::ShowGroupOf(*mNextChildIndex, next);
    // Without a row for level + 1 the house is at its maximum, and ShowLevel has already hidden
    // the costs.
    if (!next) return;
    mNextChildIndex->SetText(next->MaxGeneration);
    // The price stands in the row of the level being left: going from 3 to 4 costs what row 3
    // says.
    ShowCost(curData->CostGold, ParsePropsAmounts(curData->CostProps, curData->CostPropsCount));
}

void MatingUpgradeLevelDialog::Upgrade() {
    ApiHelper::UpgradeMating([this](int code) {
        // Any other code leaves the dialog as it was and sends no message.
        if (code != ResultCode::Done) return;
        Upgraded();
        MessageManager::Instance().EmitMessage(Constant::MSG_UPGRADE_LEVEL_MATING);
    });
}

}  // namespace gf
