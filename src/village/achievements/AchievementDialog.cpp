/*
 * Fills a grid with one card per achievement of the chosen tab and writes the four bonus totals.
 * Start shows tab 1, and each toggle that switches on empties the grid before filling it again.
 */
#include "village/achievements/AchievementDialog.h"

#include <fmt/format.h>

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/overlays/TransitionScene.h"
#include "model/formulas/Stats.h"
#include "tables/tasks/StaticAchievement.h"
#include "village/achievements/AchievementCard.h"

namespace gf {
namespace {

constexpr int kCardsPerShelf = 4;

}  // namespace

void AchievementDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mAchievePrefab, mAchieveParentTran, mPowerTxt, mArchitectureTxt, mCommodityTxt, mSlingshotTxt);
    GF_HANDLER(fields, ToggleButtonClick, "collect", "growup", "course");
    GF_QUIET_HANDLER(fields, ButtonClick);
}

void AchievementDialog::ButtonClick() {
    Close();
}

void AchievementDialog::Start() {
    TransitionScene::Instance->DoFadeOut();
    UpdateShowPanel(1);
}

void AchievementDialog::ToggleButtonClick(const std::string& type, bool isOn) {
    // Switching off is ignored, so the tab being left does not rebuild its own cards.
    if (!isOn) return;
    // UpdateShowPanel only appends cards, so the former tab's have to go first.
    mAchieveParentTran->DestroyChildren();
    if (type == "collect") UpdateShowPanel(1);
    if (type == "growup") UpdateShowPanel(2);
    if (type == "course") UpdateShowPanel(3);
}

void AchievementDialog::UpdateShowPanel(int tab) {
    int place = 0;
    for (const Static_Achievement_t* achievement : StaticDataInterface::Achievement.GetInfoByTitle(tab)) {
        const Ref<AchievementCard> card = Instantiate(mAchievePrefab, mAchieveParentTran);
        card->InitItem(achievement->ID);
        // Counting starts at 0, so with four cards to a shelf the cards at 0, 4 and 8 keep their
        // line, while 1 to 3 and 5 to 7 hide it.
        if (place++ % kCardsPerShelf != 0) card->HideLine();
    }
    mPowerTxt->SetText(fmt::format("+{}%", GameFunction::GetAddFightPowerByAchievement()));
    mArchitectureTxt->SetText(fmt::format("{}%", GameFunction::GetArchitectureUplevelDiscountByAchievement()));
    mCommodityTxt->SetText(fmt::format("+{}%", GameFunction::GetFeedExpEfficiencyByAchievement()));
    mSlingshotTxt->SetText(fmt::format("{}%", GameFunction::GetMakeSlingShotDiscountByAchievement()));
}

}  // namespace gf
