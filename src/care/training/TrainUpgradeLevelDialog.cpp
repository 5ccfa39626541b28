/*
 * Sets the training ground's present limits beside those of the next level and requests the
 * upgrade. InitUI takes both rows from the table; at the top level there is no next row, so it
 * hides the next values and stops before the cost. Upgraded runs only on the code Done.
 */
#include "care/training/TrainUpgradeLevelDialog.h"

#include "care/training/TrainGround.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/ResultCode.h"
#include "model/formulas/Numbers.h"
#include "model/rules/BuildingRules.h"
#include "tables/care/StaticTrain.h"
#include "widgets/Display.h"

namespace gf {

void TrainUpgradeLevelDialog::Describe(Fields& fields) {
    BuildingUpgradeDialog::Describe(fields);
    GF_FIELDS(fields, mCurLimitLevel, mNextLimitLevel, mCurAddExp, mNextAddExp, mButtonSprites);
}

void TrainUpgradeLevelDialog::InitUI() {
    const Static_Train_t* curData = CurrentTrainRow();
    if (!curData) return;
    const Static_Train_t* next = StaticDataInterface::Train.GetTrain(curData->Level + 1);
    ShowLevel(curData->Level, !next);
    mCurLimitLevel->SetText(curData->CockMaxLevel);
    mCurAddExp->SetText(GameFunction::GetScienceNumber(curData->AddExp));
    Display::ShowGroupOf(*mNextLimitLevel, next);
    Display::ShowGroupOf(*mNextAddExp, next);
    if (!next) return;
    mNextLimitLevel->SetText(next->CockMaxLevel);
    mNextAddExp->SetText(GameFunction::GetScienceNumber(next->AddExp));
    // The cost of leaving a level stands in that level's own row.
    ShowCost(curData->CostGold, ParsePropsAmounts(curData->CostPropsIDs, curData->CostPropsCount));
    // Sprite 1 is for a step that raises the star, say from 1 to 2; at() throws if the layout
    // supplies too few sprites.
    mButtonUpgradeLevelImage->SetSprite(mButtonSprites.at(next->Star > curData->Star ? 1 : 0));
}

void TrainUpgradeLevelDialog::Upgrade() {
    ApiHelper::UpgradeLevelTrain([this](int code) {
        if (code == ResultCode::Done) Upgraded();
    });
}

}  // namespace gf
