/*
 * Shows the player's roosters in a recycled grid beside a details pane, as a plain roster or as a
 * picker for another feature. Start reads the mode, copies the roosters out of UserModel and sorts
 * them before the grid is set up, because a cell finds its rooster by its index in mCocks. The
 * scroll control calls back for the cell count, the views and their contents. A press on a cell
 * goes through CockItemEvent to a selection or to the offer of a slot, and the buttons then work
 * on mSelectCockUID.
 */
#include "care/roster/MyCocksDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/widgets/NumberWidget.h"
#include "model/ResultCode.h"
#include "model/formulas/Eligibility.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/rules/BuildingRules.h"
#include "model/rules/CockRules.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticCockSlot.h"
#include "widgets/CockChildItem.h"
#include "widgets/CockItem.h"
#include "widgets/TalentWidget.h"

namespace gf {

void MyCocksDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCockInfoRoot, mCockIcon, mCockName, mCockLevel, mCockChildIndex, mCockSpecial,
              mCockSprcialSprites, mCockLocked);
    GF_FIELDS(fields, mCockPropertyRoot, mCockHp, mCockAttack, mCockMomentum, mCockDefense, mCockFightPower);
    GF_FIELDS(fields, mCockGrowingRoot, mCockHpGrowing, mCockAttckGrowing, mCockDefenseGrowing, mCockMomentumGrowing,
              mCockAllGrowing, mCockHpGrowingQualityFlag, mCockAttackGrowingQualityFlag, mCockDefenseGrowingQualityFlag,
              mCockMomentumGrowingQualityFlag);
    GF_FIELDS(fields, mSkillIcon, mSkillAttack0, mSkillAttack1, mSkillSprites, mCockTalentRoot, mCockTalentInfos);
    GF_FIELDS(fields, mCockItem, mScrollRoot, mReuseScrollRectCtrl, mSortTittleIcon, mSortTittleIconSprites, mSortRoot);
    GF_FIELDS(fields, mFeedRoot, mSellRoot, mFeedRed, mOnTrainRoot, mOffTrainButton, mOnMatingRoot, mOnAuctionRoot,
              mOnDispatchRoot, mOnBeautyRoot, mOnPvpRoot, mOnMenchRoot);
    GF_FIELDS(fields, mPageButtonSprites, mPropertySprites, mGrowingSprites, mPropertyButtonBg, mGrowingButtonBg,
              mTalentButtonBg, mPropertyButtonTittle, mGrowingButtonTittle);
    GF_HANDLER(fields, ButtonClick, "close", "property", "grow", "talent", "sellCock", "feedingCock", "offTrain",
               "NormalSkill0", "NormalSkill1", "lockCock", "onAuction", "onBeauty", "onDispatch", "onMating", "onMech",
               "onPvp", "onTrain", "skill");
    GF_HANDLER(fields, ButtonSort, "openSort", "sortFightPower", "sortGrow", "sortQuality", "closeSort");
    GF_HANDLER(fields, PropertyClick, "allGrowing", "attack", "attackGrowing", "defense", "defenseGrowing",
               "fightPower", "hp", "hpGrowing", "momentum", "momentumGrowing");
}

void MyCocksDialog::Start() {
    // A rise in level or growth changes the numbers on show, so both the pane and the selected
    // rooster's card are drawn again. The order of the grid is left as it is.
    Subscribe(Constant::MSG_COCK_IS_UP_LEVEL, [this] { RefreshSelectCockInfo(); });
    Subscribe(Constant::MSG_COCK_IS_UP_GROW, [this] { RefreshSelectCockInfo(); });
    // The mode has to be known first: the default sort, the first page and the eligibility marks
    // on the cards depend on it.
    EnterMode();
    // The list shares its roosters with UserModel but has an order of its own, so sorting here
    // leaves the model's container alone.
    for (const auto& [uid, cock] : UserModel::Instance().mCocks) mCocks.push_back(cock);

    // Breeding and training are about what a rooster may become.
    const bool byGrowth = mCurTittle == Mode::Mating || mCurTittle == Mode::Train;
    SortCock(byGrowth ? SortKey::Growth : SortKey::FightPower);
    // No cards exist yet at this point. The call still matters to them, because it sets
    // mCardsShowGrowth, which UpdateItem reads when the grid fills its cells.
    ShowCockProperty(byGrowth ? Page::Growth : Page::Property);
    InitUI();
    UpdateFeedRed();
    StartScheduler([this] { UpdateFeedRed(); }, 1, -1);
}

void MyCocksDialog::InitUI() {
    // This must come before InitComponent, so that the cells are filled in the final order and the
    // selection below falls on the guide's rooster.
    if (mCurTittle == Mode::Mating && GetParameter<bool>("isHasGuide")) PutGuideCockFirst();
    mReuseScrollRectCtrl->InitComponent(this);
    // The first rooster is selected so that the pane has something to show. With none owned, the
    // pane is hidden instead.
    if (!mCocks.empty()) UpdateSelectItem(mCocks.front()->UID, 0);
    mCockInfoRoot->SetActive(!mCocks.empty());
}

void MyCocksDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "close") {
        Close();
    } else if (button == "property") {
        ShowCockProperty(Page::Property);
    } else if (button == "grow") {
        ShowCockProperty(Page::Growth);
    } else if (button == "talent") {
        ShowCockProperty(Page::Talent);
    } else if (button == "sellCock") {
        SellCock();
    } else if (button == "feedingCock") {
        OpenFeeding();
    } else if (button == "offTrain") {
        // Uid 0 tells the caller to empty its training slot. A selection is still asked for,
        // though its uid is not passed on.
        if (RequireSelection()) HandOver(0);
    } else if (button == mConfirmButton) {
        Confirm();
    } else if (const auto cock = UserModel::Instance().FindCock(mSelectCockUID)) {
        ActOn(*cock, button);
    }
}

void MyCocksDialog::ButtonSort(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    // The menu is open after "openSort" and closed after the other buttons, so choosing an order
    // also closes it.
    mSortRoot->SetActive(button == "openSort");
    if (button == "sortFightPower") {
        SortCock(SortKey::FightPower);
        ShowCockProperty(Page::Property);
    } else if (button == "sortGrow") {
        SortCock(SortKey::Growth);
        ShowCockProperty(Page::Growth);
    } else if (button == "sortQuality") {
        // Quality has no page of its own, so the current page and the score on the cards stay.
        SortCock(SortKey::Quality);
    } else {
        // Opening or closing the menu changes no order, so the grid is not reloaded.
        return;
    }
    mReuseScrollRectCtrl->ReloadScroll();
}

void MyCocksDialog::SortCock(SortKey key) {
    const auto rankOf = [key](const MyCockInfo& cock) {
        // The sort is ascending, so power and growth are negated to put the highest first: 500 and
        // 300 become -500 and -300. Quality is used as it stands, which puts the lowest number
        // first.
        if (key == SortKey::FightPower) return -GameFunction::GetMyCockFightPower(cock.UID);
        if (key == SortKey::Growth) return -GameFunction::GetCockGrowingScore(cock);
        // A rooster without a species row still needs a rank, and takes Cock_Quality_Min.
        return cock.GetSpecies() ? cock.GetSpecies()->Quality : Constant::Cock_Quality_Min;
    };
    // A rank is dear to work out, so each rooster is asked once.
    using Ranked = std::pair<int, std::shared_ptr<MyCockInfo>>;
    std::vector<Ranked> ranked;
    for (const auto& cock : mCocks) ranked.emplace_back(rankOf(*cock), cock);
    // Being stable, the sort keeps roosters of equal rank in their former order: sorting by
    // quality right after fight power leaves the stronger first within a quality. Comparing the
    // rank alone keeps the pointers out of the order.
    std::ranges::stable_sort(ranked, {}, &Ranked::first);
    // The ranked list has as many entries as mCocks, so the roosters are written back in place.
    std::ranges::transform(ranked, mCocks.begin(), &Ranked::second);
    mSortTittleIcon->SetSprite(mSortTittleIconSprites.at(Code(key)));
}

void MyCocksDialog::ShowCockProperty(Page page) {
    mCurPageIndex = page;
    const bool isProperty = page == Page::Property, isGrowth = page == Page::Growth, isTalent = page == Page::Talent;
    mCockPropertyRoot->SetActive(isProperty);
    mCockGrowingRoot->SetActive(isGrowth);
    mCockTalentRoot->SetActive(isTalent);
    // The bool serves as the index: false picks sprite 0, the inactive one, and true picks sprite
    // 1, the active one.
    mPropertyButtonBg->SetSprite(mPageButtonSprites.at(isProperty));
    mPropertyButtonTittle->SetSprite(mPropertySprites.at(isProperty));
    mGrowingButtonBg->SetSprite(mPageButtonSprites.at(isGrowth));
    mGrowingButtonTittle->SetSprite(mGrowingSprites.at(isGrowth));
    mTalentButtonBg->SetSprite(mPageButtonSprites.at(isTalent));

    if (!isTalent) mCardsShowGrowth = isGrowth;
    // Cards already on screen are redrawn here, since changing the page does not reload the grid.
    for (const Ref<CockItem>& card : mCockItemList) ShowCardScore(*card);
}

void MyCocksDialog::ShowCardScore(CockItem& card) const {
    if (mCardsShowGrowth) {
        card.ShowGrowUpValue();
    } else {
        card.ShowMyCockFightPower();
    }
}

Vec2 MyCocksDialog::GetItemSize() {
    return mCockItem->GetNode().Size();
}

// Every owned slot, and the next one while there is one to buy. A reward may bring more roosters than slots, and
// each of them still has its cell before the slot to buy.
int MyCocksDialog::GetAllDataCount() {
    // With 6 slots and 4 roosters there are 6 cells plus the one to buy, 7 in total. With 6 slots
    // and 8 roosters there are 8 plus 1, and the offer sits at index 8. Once the table's last slot
    // is owned, no extra cell is added.
    const int slots = UserModel::Instance().mCockSlotNumber;
    const int cells = std::max(slots, static_cast<int>(std::ssize(mCocks)));
    return slots < StaticDataInterface::CockSlot.GetCount() ? cells + 1 : cells;
}

std::vector<Ref<Node>> MyCocksDialog::CreateUIItems(int count) {
    // UpdateItem looks cards up by their position in this list, so it has to match the returned
    // views one to one. Cards from an earlier call must not stay in front of the new ones.
    mCockItemList.clear();
    std::vector<Ref<Node>> views;
    for (int i = 0; i < count; ++i) {
        const Ref<CockItem> card = Instantiate(mCockItem, mScrollRoot);
        card->SetActive(true);
        mCockItemList.push_back(card);
        views.push_back(&card->GetNode());
    }
    return views;
}

void MyCocksDialog::UpdateItem(int itemIndex, int dataIndex) {
    CockItem& card = *mCockItemList.at(itemIndex);
    // itemIndex names the recycled view and dataIndex the cell it now stands for. Cells past the
    // last rooster, whether free slots or the one to buy, get a null rooster.
    const MyCockInfo* cock = dataIndex < std::ssize(mCocks) ? mCocks[dataIndex].get() : nullptr;
    card.InitCockItem(cock, dataIndex, [this](int64_t uid, int index) { CockItemEvent(uid, index); });
    card.ShowCockDetailInfo(cock);
    // The view's position is kept on the card so that RefreshSelectCockInfo can redraw this card
    // alone.
    card.TagID = itemIndex;
    // A cell without a rooster has no score, child mark or eligibility to show.
    if (!cock) return;
    ShowCardScore(card);
    card.ShowCockChild(mCurTittle == Mode::Mating || mCurTittle == Mode::Pvp);
    card.ShowDisableFlag(!IsEligible(cock->UID, false));
}

void MyCocksDialog::CockItemEvent(int64_t uid, int index) {
    // A cell that shows a rooster picks it, even beyond the slots.
    if (uid != 0 || index < UserModel::Instance().mCockSlotNumber) {
        UpdateSelectItem(uid, index);
    } else {
        OfferSlot();
    }
}

void MyCocksDialog::UpdateSelectItem(int64_t uid, int index) {
    mSelectCockUID = uid;
    // Cells without a rooster share uid 0, so the index is passed along to tell them apart.
    for (const Ref<CockItem>& card : mCockItemList) card->ShowSelect(uid, index);
    ShowCockInfo(uid);
}

void MyCocksDialog::RefreshSelectCockInfo() {
    // The messages can arrive while no rooster is selected, and then there is nothing to redraw.
    if (mSelectCockUID == 0) return;
    ShowCockInfo(mSelectCockUID);
    for (const Ref<CockItem>& card : mCockItemList) {
        // The selected rooster may be scrolled out of view, in which case no card matches and the
        // pane alone is refreshed.
        if (card->UID() != mSelectCockUID) continue;
        UpdateItem(card->TagID, card->mIndex);
        // UpdateItem does not set the selection mark, so it is applied again after the card has
        // been filled.
        card->ShowSelect(mSelectCockUID, card->mIndex);
    }
}

bool MyCocksDialog::RequireSelection() const {
    // The tip and the result go together, so a caller can simply stop on false without a message
    // of its own.
    if (mSelectCockUID == 0) DialogManager::AddTipDialog("请先选择斗鸡");
    return mSelectCockUID != 0;
}

void MyCocksDialog::OfferSlot() {
    // The price is looked up by the number of slots owned now, and the purchase waits for the
    // player's consent in the popup.
    const int price = StaticDataInterface::CockSlot.GetCockSlotPrice(UserModel::Instance().mCockSlotNumber);
    // The answer may come after this dialog has closed; WhileAlive then drops the call.
    const auto showSlot = WhileAlive(this, [this](int code) {
        if (code != ResultCode::Done) return;
        DialogManager::AddTipDialog("已解锁该槽位");
        // Reloading asks GetAllDataCount again, so the bought slot becomes a free cell and the
        // next one is offered if the table has more.
        mReuseScrollRectCtrl->ReloadScroll();
    });
    DialogManager::AddPopDialog(
        fmt::format("是否要花费{}玉石解锁改槽位？", price), [showSlot] { ApiHelper::UnlcokCockSlot(showSlot); }, [] {});
}

void MyCocksDialog::SellCock() {
    if (!RequireSelection() || !GameFunction::IsCockCanSell(mSelectCockUID, true)) return;
    const auto cock = UserModel::Instance().FindCock(mSelectCockUID);
    // The popup quotes the price from the species row, so without one there is no sale.
    if (!cock || !cock->GetSpecies()) return;
    const auto dropCard = WhileAlive(this, [this, cock](int code) {
        if (code != ResultCode::Done) return;
        // This compares pointers, not uids, and so relies on FindCock giving the same object that
        // Start copied into mCocks. The captured pointer keeps the rooster alive until the answer
        // comes.
        std::erase(mCocks, cock);
        // The list is one shorter, so the grid is set up anew and the selection moves to the first
        // rooster left.
        InitUI();
    });
    DialogManager::AddPopDialog(
        fmt::format("确定要以{}铜币出售该斗鸡吗？", cock->GetSpecies()->Price),
        [uid = cock->UID, dropCard] { ApiHelper::SellCock(uid, dropCard); }, [] {});
}

}  // namespace gf
