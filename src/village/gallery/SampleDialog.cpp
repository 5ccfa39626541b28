/*
 * Lists the sample species in a scrolling grid that reuses its cards, and shows the details of the
 * selected one. Start builds the sorted ID list and hands the dialog to the scroll controller,
 * which works with it through the IReuseScrollRect methods. Tapping a card leads to
 * UpdateSelectItem, which stores the ID, refreshes the details and updates the frames. The skill,
 * attack and developer buttons act on the species that Selected finds for the stored ID.
 */
#include "village/gallery/SampleDialog.h"

#include <algorithm>
#include <map>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/rules/CockRules.h"
#include "model/run/RunningManager.h"
#include "tables/GameEnums.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/CockCard.h"
#include "widgets/Display.h"
#include "widgets/SampleCockItem.h"

namespace gf {
namespace {

const std::map<int, const char*> kPlaceOfGain = {
    {Code(GainCockAccess::All), "蛋诞山"},
    {Code(GainCockAccess::Mating), "繁育屋"},
    {Code(GainCockAccess::Activity), "签到"},
};

}  // namespace

void SampleDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCockIcon, mSkillIcon, mAttAck1, mAttAck2, mAttackSprites, mCockName, mCockHp, mCockAttack,
              mCockMomentum, mCockDefense, mCatchType, mCockItem, mScrollRoot, mReuseScrollRectCtrl, mGMRoot);
    GF_HANDLER(fields, ButtonClick, "close", "checkSkill", "NormalSkill0", "NormalSkill1");
    GF_HANDLER(fields, GMButtonClick, "gain", "nextGain");
}

void SampleDialog::Start() {
    auto species = StaticDataInterface::Cocks.GetAllSampleCocks();
    // The order is by descending Quality number, so 1, 3, 2 becomes 3, 2, 1. Being stable, the
    // sort keeps the table's order among species of equal quality.
    std::ranges::stable_sort(species, std::greater(), &Static_Cock_t::Quality);
    for (const Static_Cock_t* row : species) mCocks.push_back(row->ID);
    // The controller's callbacks read mCocks, so the list must be complete before the controller
    // gets hold of this dialog.
    mReuseScrollRectCtrl->InitComponent(this);
    // Cards that exist by now get their frame here; those filled later get it in UpdateItem.
    if (!mCocks.empty()) UpdateSelectItem(mCocks.front());
    mGMRoot->SetActive(false);
}

Vec2 SampleDialog::GetItemSize() {
    return mCockItem->GetNode().Size();
}

std::vector<Ref<Node>> SampleDialog::CreateUIItems(int count) {
    // The list and the returned nodes keep the same order, because UpdateItem uses the
    // controller's itemIndex to find the card in this list.
    mCockItemList.clear();
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < count; ++i) {
        mCockItemList.push_back(Instantiate(mCockItem, mScrollRoot));
        nodes.emplace_back(&mCockItemList.back()->GetNode());
    }
    return nodes;
}

void SampleDialog::UpdateItem(int itemIndex, int dataIndex) {
    SampleCockItem& card = *mCockItemList.at(itemIndex);
    // itemIndex names a physical card and dataIndex a species, so card 2 may show species 2 now
    // and another one after scrolling. Both lookups use at(), which throws on an index out of
    // range.
    card.InitItem(mCocks.at(dataIndex), dataIndex, [this](int cockID) { UpdateSelectItem(cockID); });
    // A recycled card must not keep the frame of the species that it showed before.
    card.ShowSelect(mSelectCockID);
}

const Static_Cock_t* SampleDialog::Selected() const {
    return StaticDataInterface::Cocks.GetCock(mSelectCockID);
}

void SampleDialog::UpdateSelectItem(int cockID) {
    // Stored first, because Selected reads this field.
    mSelectCockID = cockID;
    if (const Static_Cock_t* species = Selected()) ShowCricketInfo(*species);
    // All cards are told, not just the tapped one, so that the card selected before can drop its
    // frame.
    for (const Ref<SampleCockItem>& card : mCockItemList) card->ShowSelect(cockID);
}

void SampleDialog::ShowCricketInfo(const Static_Cock_t& species) {
    GameFunction::SetCockInfo(species.ID, nullptr, mCockIcon);
    mCockName->SetText(species.Name);
    mCockHp->SetText(species.Hp);
    mCockAttack->SetText(species.Attack);
    mCockMomentum->SetText(species.Momentum);
    mCockDefense->SetText(species.Defense);
    // Other ways of gaining leave the text as it was.
    const auto place = kPlaceOfGain.find(species.GainType);
    if (place != kPlaceOfGain.end()) mCatchType->SetText(place->second);
    Display::ShowSkillIcon(species, *mSkillIcon);
    Display::ShowAttackIcon(species.Attack1, mAttackSprites, *mAttAck1);
    Display::ShowAttackIcon(species.Attack2, mAttackSprites, *mAttAck2);
}

void SampleDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    // Closing is handled before the lookup, so it works even when there is no species to select.
    if (parameter == "close") return Close();
    const Static_Cock_t* species = Selected();
    if (!species) return;
    if (parameter == "checkSkill") Display::OpenSkillTip(*species);
    if (parameter == "NormalSkill0") Display::OpenAttackTip(species->Attack1);
    if (parameter == "NormalSkill1") Display::OpenAttackTip(species->Attack2);
}

void SampleDialog::GMButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    const Static_Cock_t* species = Selected();
    if (!species) return;
    if (parameter == "gain") {
        // The answer's callback captures the table row and not the dialog, so it does not need the
        // dialog to be still open. It does need the row to stay in memory until then.
        ApiHelper::ReceiveCatchCock(species->ID, 0, GainCockPath::Catch, CockKindType::None, ApiHelper::kRollGrowth,
                                    [species](int code, int64_t) {
                                        if (code == ResultCode::Done)
                                            DialogManager::AddTipDialog("获得:" + species->Name);
                                    });
    } else if (parameter == "nextGain") {
        RunningManager::Instance->NextGainCockID = species->ID;
        DialogManager::AddTipDialog("已指定下次获得");
    }
}

}  // namespace gf
