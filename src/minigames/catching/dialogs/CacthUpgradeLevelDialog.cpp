/*
 * Shows the player's current catch level beside the next one, with the price of the step, and asks
 * the API for the upgrade. InitUI is the one path that redraws everything: it looks up curData
 * from the player's level, and the Show methods then read that row. Start runs it once, and a
 * successful upgrade runs it again with the egg reveal. An ad refresh redraws the costs alone.
 */
#include "minigames/catching/dialogs/CacthUpgradeLevelDialog.h"

#include <fmt/format.h>

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "minigames/catching/dialogs/EggCards.h"
#include "model/ResultCode.h"
#include "model/formulas/Prices.h"
#include "model/player/UserModel.h"
#include "model/records/PropsAmount.h"
#include "model/rules/BuildingRules.h"
#include "tables/catching/StaticCatch.h"
#include "widgets/Display.h"
#include "widgets/PropsWidget.h"

namespace gf {

namespace {

// The level and egg look-ups of the catch table are compared with this value, which means that
// there is no such level or egg.
constexpr int kNone = -1;

const StaticCatch& Levels() {
    return StaticDataInterface::Catch;
}

}  // namespace

void CacthUpgradeLevelDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCueLevel, mNextLevel, mCurCockLevel, mMaxCockLevel, mAlgebraObj, mCurrentAlgebra, mNextAlgebra,
              mUnlockEgg, mUnlockCock, mCostGold, mPropsWidgets, mButtonUpgradeLevelImage, ImgLvobj, mTipsTxt,
              mUnlockCockItem);
    GF_HANDLER(fields, ButtonClick, "close", "upgradeLevelCatch");
    GF_WORDS_HANDLER(fields, StartGuideEvent, GuideStarts().Words());
}

void CacthUpgradeLevelDialog::Start() {
    // Start draws the dialog once; after that this message repeats the cost part only, which reads
    // curData and does not look the level up again.
    Subscribe(Constant::MSG_NOTIFY_REFRESH_AD, [this] { ShowCosts(); });
    InitUI(false);
}

void CacthUpgradeLevelDialog::InitUI(bool isButtonClick) {
    // Hidden before the table look-up, so that the early return below cannot leave the reveal
    // panel over the dialog.
    mUnlockCockItem->SetActive(false);
    const int level = UserModel::Instance().mCatchLevel;
    curData = Levels().GetCatch(level);
    if (!curData) return;

    mCueLevel->SetText(level);
    mCurCockLevel->SetText(curData->MaxLevel);
    mCurrentAlgebra->SetText(curData->Generation);
    ShowNextLevel(Levels().GetCatch(level + 1));
    ShowCosts();
    ShowNextUnlock();
    if (isButtonClick) RevealEgg();
}

// Handles the last level by hiding first and returning before any text is read from `next`. The
// level texts, the egg marks and the upgrade button all depend on that pointer.
void CacthUpgradeLevelDialog::ShowNextLevel(const Static_Catch_t* next) {
    const bool gainsGeneration = next && curData->Generation < next->Generation;
    const bool unlocksEgg = next && !next->UnlockEggID.empty();
    Display::ShowGroupOf(*mNextLevel, next);
    Display::ShowGroupOf(*mMaxCockLevel, next);
    Display::ShowGroupOf(*mNextAlgebra, gainsGeneration);
    // Hidden only when a next level exists and keeps the generation. Going from generation 2 to 2
    // hides it, 2 to 3 shows it with the new number, and the last level shows it without one.
    mAlgebraObj->SetActive(gainsGeneration || !next);
    mUnlockEgg->SetActive(unlocksEgg);
    mUnlockCock->SetActive(unlocksEgg);
    mButtonUpgradeLevelImage->SetActive(next);
    if (!next) return;
    mNextLevel->SetText(next->Level);
    mMaxCockLevel->SetText(next->MaxLevel);
    mNextAlgebra->SetText(next->Generation);
}

void CacthUpgradeLevelDialog::ShowCosts() {
    if (!curData) return;
    const bool canRise = !Levels().IsMaxLevel(curData->Level);
    mCostGold->ShowMySelfNumber(Constant::Gold_ID, GameFunction::GetArchitectureUpLevelRealPrice(curData->CostGold));
    // Whether gold is asked for is decided by the table's price, while the number shown is the one
    // that GetArchitectureUpLevelRealPrice makes of it.
    mCostGold->GetNode().Parent()->Parent()->SetActive(canRise && curData->CostGold > 0);

    const auto items = ParsePropsAmounts(curData->PropsID, curData->PropsCount);
    for (size_t i = 0; i < mPropsWidgets.size(); ++i) {
        // Widgets beyond the item list are hidden: with two items and three widgets the third goes
        // away. At the last level all of them do.
        const bool isNeeded = canRise && i < items.size();
        mPropsWidgets[i]->SetActive(isNeeded);
        if (isNeeded) mPropsWidgets[i]->ShowMySelfNumber(items[i].id, items[i].count);
    }
}

void CacthUpgradeLevelDialog::ShowNextUnlock() {
    const int level = Levels().GetUnLockNextLevel(curData->Level);
    ImgLvobj->SetActive(level != kNone);
    mTipsTxt->SetText(level == kNone ? "   敬请期待新蛋种" : fmt::format("  {}", level));
}

// The panel blocks the dialog until its card has been turned, so it stays away when there is no one egg to show.
void CacthUpgradeLevelDialog::RevealEgg() {
    const int eggID = Levels().GetEggIDByLv(curData->Level);
    if (!Levels().JudgeUnlockCock(curData->Level) || eggID == kNone) return;
    // The panel must be shown before the card is filled. For an unknown egg InitItem hides the
    // panel again, and the opposite order would leave it standing in the way.
    mUnlockCockItem->SetActive(true);
    mUnlockCockItem->GetComponentInChildren<UpLvUnLockCockItem>()->InitItem(eggID, curData->Level);
}

void CacthUpgradeLevelDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "close") Close();
    if (parameter == "upgradeLevelCatch") {
        ApiHelper::UpgradeLevelCatch(mIsHasGuide, [this](int code) {
            // Any other result leaves the dialog as it was. On success InitUI reads mCatchLevel
            // afresh, so the player's level must already be the new one when this runs.
            if (code != ResultCode::Done) return;
            InitUI(true);
        });
    }
}

const WordActions<CacthUpgradeLevelDialog>& CacthUpgradeLevelDialog::GuideStarts() {
    static const WordActions<CacthUpgradeLevelDialog> steps{
        {{"guide3030"}, [](CacthUpgradeLevelDialog& self) { self.mIsHasGuide = true; }},
    };
    return steps;
}

void CacthUpgradeLevelDialog::StartGuideEvent(const std::string& parameter) {
    GuideStarts().Run(*this, parameter);
}

}  // namespace gf
