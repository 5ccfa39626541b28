/*
 * Feeds one rooster from two pages: one for experience and level items, one for growth items.
 * Start lists the held items, and ShowPropsRoot picks a page and its first item; PropClickEvent
 * stores the selection and redraws through InitUI. Feeding sends that selection to ApiHelper, and
 * OnFed redraws after a Done result. mCurPage decides which widgets, sprites and numbers are in
 * use, while oldPower is the mark against which a gain in power is noticed.
 */
#include "care/feeding/FeedingCockDialog.h"

#include <fmt/format.h>

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/widgets/NumberWidget.h"
#include "model/ResultCode.h"
#include "model/formulas/Numbers.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/rules/FeedingRules.h"
#include "tables/economy/StaticProps.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticCockGeneration.h"
#include "tables/roosters/StaticCockLevel.h"
#include "widgets/CockCard.h"
#include "widgets/Display.h"
#include "widgets/PropsWidget.h"

namespace gf {

namespace {

// None for a generation beyond the table.
std::optional<int> GrowthCap(const MyCockInfo& cock) {
    const auto* generation = StaticDataInterface::CockGeneration.GetCockGeneration(cock.childIndex);
    if (!generation) return std::nullopt;
    // The cast drops any fraction, so the cap compares with the whole growth numbers on screen.
    return static_cast<int>(
        GameFunction::GetCockGrowValueCorrection(generation->MaxQualifications, Constant::Cock_Quality_Max));
}

// The last two digits of a growth item's id count the properties from 1.
bool Raises(const Static_Props_t& item, CockPropertyType property) {
    // For example, an id ending in 03 matches the property whose code is 2.
    return item.ID % 100 == Code(property) + 1;
}

// Works the stat out for any level, not just the rooster's own, which is how ShowStats previews
// the next one. The caller must have checked that the species exists.
int StatAtLevel(const MyCockInfo& cock, CockPropertyType property, int level) {
    const Static_Cock_t& species = *cock.GetSpecies();
    // Indexed by Code(property), so the order here must follow the codes of CockPropertyType.
    const std::array bases = {species.Attack, species.Defense, species.Hp, species.Momentum};
    return GameFunction::GetCockProperty(cock.ID, cock.GetGrowth(property), bases[Code(property)], level);
}

}  // namespace

void FeedingCockDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCockIcon, mCockAttack0, mCockAttack1, mNormalAttackSprites, mCockLevel, mLevelCurrentMaxTxt,
              mExpSlider, mExpValue);
    GF_FIELDS(fields, mCurAttack, mNextAttack, mCurDefense, mNextDefense, mCurHp, mNextHp, mCurMomentum, mNextMomentum,
              mFightPower, mGrowScore, mPowerAddTxt, mAnim);
    GF_FIELDS(fields, mAttackIcon, mDefenseIcon, mHpIcon, mMomentumIcon, mAttackSprites, mDefenseSprites, mHpSprites,
              mMomentumSprites);
    GF_FIELDS(fields, mPropWidget, mExpRoot, mPropertyRoot, mPage1, mPage2, mTip, mButtonFeedOnceLevel);
    GF_FIELDS(fields, mButtonPageBgs, mButtonPageTittles, mButtonPageBgSprites, mButtonPageTittleSprites);
    GF_HANDLER(fields, ButtonClick, "close", "page1", "page2", "feedCock", "upLevel", "NormalSkill0", "NormalSkill1");
}

// Ties each property to its texts, icon and sprites, so the drawing code can loop instead of
// repeating itself four times. A new property needs a row here and a base value in StatAtLevel.
std::array<FeedingCockDialog::StatRow, 4> FeedingCockDialog::StatRows() const {
    using enum CockPropertyType;
    return {{{Attack, *mCurAttack, *mNextAttack, *mAttackIcon, mAttackSprites},
             {Defense, *mCurDefense, *mNextDefense, *mDefenseIcon, mDefenseSprites},
             {Hp, *mCurHp, *mNextHp, *mHpIcon, mHpSprites},
             {Momentum, *mCurMomentum, *mNextMomentum, *mMomentumIcon, mMomentumSprites}}};
}

// Depends on mCurPage, so the page must be set before this is used.
const std::vector<Ref<PropsWidget>>& FeedingCockDialog::PageWidgets() const {
    return mCurPage == Page::Level ? mExpProps : mPropertyProps;
}

void FeedingCockDialog::Start() {
    mCockUId = GetParameter<int64_t>("cockUID");
    // Experience items go in before level items, so the first held one of them is what the page
    // selects when it opens.
    AddHeldFeed(PropsType::CockExp, *mExpRoot, mExpProps);
    AddHeldFeed(PropsType::CockUpLevel, *mExpRoot, mExpProps);
    AddHeldFeed(PropsType::CockProperty, *mPropertyRoot, mPropertyProps);
    // Must come before ShowPropsRoot, which reaches AnnouncePowerGain through InitUI; otherwise
    // opening the dialog could announce the rooster's existing power as a gain.
    oldPower = GameFunction::GetMyCockFightPower(mCockUId);
    ShowPropsRoot(Page::Level);
}

// Creates widgets only for items held at this moment. It runs only from Start, so an item used up
// later keeps its widget and shows the new count.
void FeedingCockDialog::AddHeldFeed(PropsType type, Node& root, std::vector<Ref<PropsWidget>>& widgets) {
    for (const Static_Props_t* item : StaticDataInterface::Props.GetPropsByType(type)) {
        if (UserModel::Instance().GetPropsCount(item->ID) <= 0) continue;
        widgets.push_back(Instantiate(mPropWidget, &root));
        ShowHeldCount(*widgets.back(), item->ID);
    }
}

// Serves both the first drawing and the refresh after feeding, and attaches the click handler each
// time.
void FeedingCockDialog::ShowHeldCount(PropsWidget& widget, int propsID) {
    widget.ShowPropNumber(propsID, UserModel::Instance().GetPropsCount(propsID),
                          [this](int id) { PropClickEvent(id); });
}

void FeedingCockDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "close") {
        Close();
    } else if (button == "page1") {
        ShowPropsRoot(Page::Level);
    } else if (button == "page2") {
        ShowPropsRoot(Page::Growth);
    } else if (button == "feedCock") {
        FeedingCock();
    } else if (button == "upLevel") {
        // The skill buttons need a rooster with a known species; without one, the press does
        // nothing more than play the sound.
        UpOnceLevel();
    } else if (const auto cock = UserModel::Instance().FindCock(mCockUId); cock && cock->GetSpecies()) {
        if (button == "NormalSkill0") Display::OpenAttackTip(cock->GetSpecies()->Attack1);
        if (button == "NormalSkill1") Display::OpenAttackTip(cock->GetSpecies()->Attack2);
    }
}

void FeedingCockDialog::ShowPropsRoot(Page page) {
    mCurPage = page;
    mPage1->SetActive(page == Page::Level);
    mPage2->SetActive(page == Page::Growth);
    for (int tab = 0; tab < std::ssize(mButtonPageBgs); ++tab) {
        // Look 0 is the selected tab and 1 the other. The backgrounds share one pair of sprites,
        // whereas each title has its own: tab 1 uses sprite 2 when selected and 3 when not.
        const int look = tab == Code(page) ? 0 : 1;
        mButtonPageBgs[tab]->SetSprite(mButtonPageBgSprites.at(look));
        mButtonPageTittles[tab]->SetSprite(mButtonPageTittleSprites.at(2 * tab + look));
    }
    // Each page change selects afresh, so an item from the other page cannot stay selected. An
    // empty page clears the selection.
    PropClickEvent(PageWidgets().empty() ? kNoSelection : PageWidgets().front()->GetPropID());
}

// The selection is stored first because InitUI reads it to preview the growth that the item would
// give.
void FeedingCockDialog::PropClickEvent(int propsID) {
    mSelectPropId = propsID;
    for (const Ref<PropsWidget>& widget : PageWidgets()) widget->ShowSelect(propsID);
    ShowPropTip(propsID);
    InitUI();
}

void FeedingCockDialog::ShowPropTip(int propsID) {
    const Static_Props_t* item = StaticDataInterface::Props.GetProps(propsID);
    // Feeding a whole level at once is offered for experience items only.
    mButtonFeedOnceLevel->SetActive(item && item->Type == Code(PropsType::CockExp));
    std::string tip = item ? Display::DescribeProps(*item) : "";
    const auto cock = UserModel::Instance().FindCock(mCockUId);
    if (item && cock && mCurPage == Page::Growth) {
        // Only growth items carry the limit, and a generation beyond the table adds no sentence.
        if (const auto cap = GrowthCap(*cock)) tip += fmt::format(",资质超过<color=#FD1D41>{}</color>无法使用", *cap);
    }
    mTip->SetText(std::move(tip));
}

// Redraws all that depends on the rooster or the page. It is called on each selection as well as
// after feeding, so it must be harmless when nothing has changed.
void FeedingCockDialog::InitUI() {
    const auto cock = UserModel::Instance().FindCock(mCockUId);
    if (!cock || !cock->GetSpecies()) return;
    mCockLevel->InitNumber(cock->level);
    mLevelCurrentMaxTxt->SetText(fmt::format("{}/{}", cock->level, StaticDataInterface::CockLevel.GetMaxLevel()));
    const Static_CockLevel_t* level = StaticDataInterface::CockLevel.GetCockLevel(cock->level);
    // The experience bar needs this row; without it only the level texts above are updated.
    if (!level) return;

    GameFunction::SetCockInfo(cock->ID, nullptr, mCockIcon);
    mExpValue->SetText(GameFunction::GetScienceNumber(static_cast<int64_t>(cock->curExp)) + "/" +
                       GameFunction::GetScienceNumber(level->Exp));
    // The cast keeps the fraction: 30 of 120 fills 0.25 of the bar.
    mExpSlider->SetFillAmount(cock->curExp / static_cast<float>(level->Exp));
    // Each stat has one icon for each page, at the page's code.
    for (const StatRow& row : StatRows()) row.icon.SetSprite(row.looks.at(Code(mCurPage)));
    Display::ShowGroupOf(*mFightPower, mCurPage == Page::Level);
    Display::ShowGroupOf(*mGrowScore, mCurPage == Page::Growth);

    AnnouncePowerGain(*cock);
    if (mCurPage == Page::Level) {
        ShowStats(*cock);
    } else {
        ShowGrowth(*cock);
    }
}

// Compares the power with the last one seen, so redraws caused by tabs or selections stay silent.
// From 500 to 530 it shows +30 and keeps 530, and the next redraw finds no gain.
void FeedingCockDialog::AnnouncePowerGain(const MyCockInfo& cock) {
    const int power = GameFunction::GetMyCockFightPower(cock.UID);
    if (power <= oldPower) return;
    // On the growth page the gain shows only as the number and its animation.
    if (mCurPage == Page::Level) DialogManager::AddTipDialog(fmt::format("斗鸡升到{}级了", cock.level));
    mPowerAddTxt->SetText(fmt::format("+{}", power - oldPower));
    mAnim->Play("UnlockCockItem_F");
    MessageManager::Instance().EmitMessage(Constant::MSG_COCK_IS_UP_LEVEL);
    oldPower = power;
}

// These are the stats without the atlas and achievement bonuses; the fight power includes them.
void FeedingCockDialog::ShowStats(const MyCockInfo& cock) {
    mFightPower->SetText(GameFunction::GetMyCockFightPower(cock.UID));
    Display::ShowAttackIcon(cock.GetSpecies()->Attack1, mNormalAttackSprites, *mCockAttack0);
    Display::ShowAttackIcon(cock.GetSpecies()->Attack2, mNormalAttackSprites, *mCockAttack1);
    for (const StatRow& row : StatRows()) {
        row.current.SetText(StatAtLevel(cock, row.property, cock.level));
        row.next.SetText(StatAtLevel(cock, row.property, cock.level + 1));
        // At the top level there is no next value to offer, so the text just set is hidden along
        // with its parent.
        Display::ShowGroupOf(row.next, !StaticDataInterface::CockLevel.IsCockMaxLevel(cock.level));
    }
}

// Shows the growth values and, beside those the selected item would raise, the value after
// feeding.
void FeedingCockDialog::ShowGrowth(const MyCockInfo& cock) {
    mGrowScore->SetText(GameFunction::GetCockGrowingScore(cock));
    const Static_Props_t* item = StaticDataInterface::Props.GetProps(mSelectPropId);
    for (const StatRow& row : StatRows()) {
        const int growth = static_cast<int>(cock.GetGrowth(row.property));
        // A growth already at the cap shows no preview, and neither does a generation without a
        // cap, which counts as 0. With growth 40, a cap of 100 and a Parameter of 5, the next
        // value reads 45.
        const bool wouldRise = item && Raises(*item, row.property) && growth < GrowthCap(cock).value_or(0);
        row.current.SetText(growth);
        Display::ShowGroupOf(row.next, wouldRise);
        if (wouldRise) row.next.SetText(growth + item->Parameter);
    }
}

// Not a plain check: with nothing selected it also opens the dialog for getting feed, and the
// caller then stops.
bool FeedingCockDialog::RequireFeed() const {
    if (mSelectPropId != kNoSelection) return true;
    DialogManager::Instance->CreateDialog(Constant::Gettheresource, {{"propsType", PropsType::CockExp}});
    return false;
}

void FeedingCockDialog::FeedingCock() {
    if (!RequireFeed()) return;
    ApiHelper::FeedingCock(mCockUId, mSelectPropId, [this](int code) { OnFed(code); });
}

void FeedingCockDialog::UpOnceLevel() {
    if (!RequireFeed()) return;
    ApiHelper::FeedOnceUpLevel(mCockUId, mSelectPropId, [this](int code) { OnFed(code); });
}

// Shared by both ways of feeding. Any result but Done leaves the screen as it was.
void FeedingCockDialog::OnFed(int code) {
    if (code != ResultCode::Done) return;
    // The player data now holds the fed rooster, so this redraw is where a gain in power is
    // noticed and announced.
    InitUI();
    if (mCurPage == Page::Growth) MessageManager::Instance().EmitMessage(Constant::MSG_COCK_IS_UP_GROW);
    // Updates the counts in place, which keeps the widgets and the current selection.
    for (const Ref<PropsWidget>& widget : PageWidgets()) ShowHeldCount(*widget, widget->GetPropID());
}

}  // namespace gf
