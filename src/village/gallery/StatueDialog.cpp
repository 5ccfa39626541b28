/*
 * Shows the statues of one quality on one or two pages and, when asked to, hands a chosen one back
 * as an auction lot. Tabs and arrows both go through SetStatues, which clears the selection, works
 * out the pages and starts the routine that deals the cards. A tapped card leaves its ID in
 * mSelectID, where Consign picks it up.
 */
#include "village/gallery/StatueDialog.h"

#include <fmt/format.h>
#include <map>

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/player/UserModel.h"
#include "model/records/AuctionItem.h"
#include "model/rules/AuctionRules.h"
#include "tables/GameEnums.h"
#include "tables/roosters/StaticCock.h"
#include "village/gallery/Statue.h"

namespace gf {
namespace {

constexpr float kSecondsPerCard = 0.1f;

// The keys are button parameters from Describe. "Rarely" means Infrequent, while "Rare" is a
// quality of its own.
const std::map<std::string_view, CockQuality> kQualityOfTab = {
    {"Epic", CockQuality::Epic},         {"Legend", CockQuality::Legend}, {"Precious", CockQuality::Precious},
    {"Rarely", CockQuality::Infrequent}, {"Rare", CockQuality::Rare},     {"Great", CockQuality::Great},
    {"Ordinary", CockQuality::Ordinary},
};

}  // namespace

void StatueDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, Statue, Partent, Button_Choose, Button_Left, Button_Right, GMButton1, text);
    GF_HANDLER(fields, ButtonClick, "Left", "Right", "Choose", "Quit", "Epic", "Great", "Legend", "Ordinary",
               "Precious", "Rare", "Rarely");
    GF_HANDLER(fields, GMButtonClick);
}

void StatueDialog::Start() {
    SetStatues(Code(CockQuality::Ordinary), 1);
    // From the auction house it sends statues there.
    Button_Choose->SetActive(GetParameter<std::string>("tittle") == "Auction");
    GMButton1->SetActive(false);
}

void StatueDialog::SetStatues(int quality, int page) {
    // The running routine has to stop before the cards are destroyed, or it would go on adding
    // cards of the former page to the new one.
    StopRoutine(mDealing);
    Partent->DestroyChildren();
    // 0 means that nothing is selected. Without this reset, Consign could sell a statue that is no
    // longer on display.
    mSelectID = 0;

    ID = quality;
    num = static_cast<int>(StaticDataInterface::Cocks.GetAllSampleCocksByQuality(ID).size());
    Pages = num <= OneStatue ? 1 : 2;
    // The arrows pass Page - 1 or Page + 1 without a check, and the clamp keeps the result within
    // the pages.
    Page = std::clamp(page, 1, Pages);
    text->SetText(fmt::format("{}/{}", Page, Pages));
    Button_Left->SetActive(Page > 1);
    Button_Right->SetActive(Page < Pages);
    mDealing = StartRoutine(SetIcon());
}

Routine StatueDialog::SetIcon() {
    const auto species = StaticDataInterface::Cocks.GetAllSampleCocksByQuality(ID);
    // With 30 statues, page 1 deals indices 0 to 11 and page 2 deals 12 to 29. With 8 there is a
    // single page, which ends at num.
    const int end = Page < Pages ? OneStatue : num;
    for (int i = (Page - 1) * OneStatue; i < end; ++i) {
        Instantiate(Statue, Partent)->Init(*species[i], [this](int id) { StatueClickEvent(id); });
        co_await WaitSeconds{kSecondsPerCard};
    }
}

void StatueDialog::ButtonClick(const std::string& type) {
    AudioManager::PlayDefaultClickSound();
    if (const auto tab = kQualityOfTab.find(type); tab != kQualityOfTab.end()) SetStatues(Code(tab->second), 1);
    if (type == "Left") SetStatues(ID, Page - 1);
    if (type == "Right") SetStatues(ID, Page + 1);
    if (type == "Choose") Consign();
    if (type == "Quit") Close();
}

void StatueDialog::Consign() {
    if (mSelectID == 0) return DialogManager::AddTipDialog("未选择雕像");
    const int* owned = FindValue(UserModel::Instance().mCockStatues, mSelectID);
    if (!owned) return DialogManager::AddTipDialog("未拥有此雕像");
    // One copy has to stay with the player, so two is the least from which a statue can be
    // consigned.
    if (*owned < 2) return DialogManager::AddTipDialog("唯一的藏品还是不要卖掉吧");
    // Inside this class the member Statue hides the type of the same name, hence the gf:: prefix.
    // With no callback given, the dialog simply closes.
    if (const auto consign = GetParameter<std::function<void(const AuctionItem&)>>("Auction"))
        consign(gf::Statue::AsLot(mSelectID));
    Close();
}

void StatueDialog::GMButtonClick() {
    AudioManager::PlayDefaultClickSound();
    ApiHelper::ReceiveCockStatue(mSelectID, 1);
    DialogManager::AddTipDialog("获得了雕像");
}

}  // namespace gf
