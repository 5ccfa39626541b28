// The pane that shows the selected rooster, and its buttons.

#include <algorithm>
#include <map>

#include "care/roster/MyCocksDialog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/widgets/NumberWidget.h"
#include "model/ResultCode.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "tables/GameEnums.h"
#include "tables/economy/StaticProps.h"
#include "tables/roosters/StaticCock.h"
#include "village/hub/ModuleLock.h"
#include "widgets/CockCard.h"
#include "widgets/CockChildItem.h"
#include "widgets/Display.h"
#include "widgets/TalentWidget.h"

namespace gf {

namespace {

// A padlock at half opacity reads as open; a locked rooster's padlock is fully opaque.
constexpr float kUnlockedAlpha = 0.5f;

// The keys must equal, letter for letter, the names that PropertyClick is given.
const std::map<std::string, std::string> kPropertyTips = {
    {"attack", "攻击越高，对敌人造成的伤害就越高"},
    {"defense", "防御越高，自身受到的伤害就越低"},
    {"hp", "耐力越高，自身能承受的伤害总量就越高"},
    {"momentum", "气势越高，被击倒的概率就越低，起身概率也会更高"},
    {"fightPower", "当前等级下四种属性的综合评分"},
    {"attackGrowing", "攻击资质越高，升级时攻击的提升幅度就越高"},
    {"defenseGrowing", "防御资质越高，升级时防御的提升幅度就越高"},
    {"hpGrowing", "耐力资质越高，升级时耐力的提升幅度就越高"},
    {"momentumGrowing", "气势资质越高，升级时气势的提升幅度就越高"},
    {"allGrowing", "资质评分越高，则越值得培养"},
};

// An ID with no row in the props table counts as PropsType::None, so it is simply not feed. Three
// types do count: experience, property and level-up props.
bool IsFeed(int propsID) {
    const Static_Props_t* props = StaticDataInterface::Props.GetProps(propsID);
    const auto type = props ? static_cast<PropsType>(props->Type) : PropsType::None;
    return type == PropsType::CockExp || type == PropsType::CockProperty || type == PropsType::CockUpLevel;
}

}  // namespace

// Fills the whole pane from one rooster's record. If the player doesn't own the UID, or its
// species has no row, it returns before touching any widget, so the pane keeps showing what it
// showed before.
void MyCocksDialog::ShowCockInfo(int64_t uid) {
    const auto cock = UserModel::Instance().FindCock(uid);
    const Static_Cock_t* species = cock ? cock->GetSpecies() : nullptr;
    if (!species) return;

    GameFunction::SetCockInfo(species->ID, nullptr, mCockIcon);
    mCockName->SetText(species->Name);
    mCockLevel->InitNumber(cock->level);
    mCockChildIndex->InitItem(*cock);
    const bool isMyth = species->Heterogeneous == Code(Heterogeneity::God);
    mCockSpecial->SetActive(isMyth || species->Heterogeneous == Code(Heterogeneity::Heterogeneous));
    // Sprite 0 is for God and sprite 1 for all else. It is set for an ordinary rooster too, whose
    // badge is hidden, so the list needs two entries: at() throws on a missing one.
    mCockSpecial->SetSprite(mCockSprcialSprites.at(isMyth ? 0 : 1));

    ShowStats(*cock);
    Display::ShowSkillIcon(*species, *mSkillIcon);
    Display::ShowAttackIcon(species->Attack1, mSkillSprites, *mSkillAttack0);
    Display::ShowAttackIcon(species->Attack2, mSkillSprites, *mSkillAttack1);
    TalentWidget::ShowTalents(mCockTalentInfos, cock->talents);
    // Both conditions are needed: the roster opened for another purpose never offers to end
    // training, and a rooster that isn't training has nothing to end.
    mOffTrainButton->SetActive(mCurTittle == Mode::Train && ApiHelper::IsCockTrain(uid));
    ShowCockLock(cock->isLocked);
}

// The four stats come from GetRealData, which must not be null here. The casts cut fractions off
// instead of rounding, so an attack of 57.9 is shown as 57.
void MyCocksDialog::ShowStats(const MyCockInfo& cock) {
    const CockProperty& stats = *cock.GetRealData();
    mCockAttack->SetText(static_cast<int>(stats.attack));
    mCockDefense->SetText(static_cast<int>(stats.defense));
    mCockHp->SetText(static_cast<int>(stats.hp));
    mCockMomentum->SetText(static_cast<int>(stats.momentum));
    mCockFightPower->SetText(GameFunction::GetMyCockFightPower(cock.UID));

    using enum CockPropertyType;
    // Each growth value drives two widgets, the number and its quality flag, so both must belong
    // to the same property.
    Display::ShowGrowth(cock.GetGrowth(Attack), *mCockAttckGrowing, *mCockAttackGrowingQualityFlag);
    Display::ShowGrowth(cock.GetGrowth(Defense), *mCockDefenseGrowing, *mCockDefenseGrowingQualityFlag);
    Display::ShowGrowth(cock.GetGrowth(Hp), *mCockHpGrowing, *mCockHpGrowingQualityFlag);
    Display::ShowGrowth(cock.GetGrowth(Momentum), *mCockMomentumGrowing, *mCockMomentumGrowingQualityFlag);
    mCockAllGrowing->SetText(GameFunction::GetCockGrowingScore(cock));
}

void MyCocksDialog::ShowCockLock(bool isLocked) {
    mCockLocked->SetColor(kWhite.WithAlpha(isLocked ? 1 : kUnlockedAlpha));
}

// Lights the feed button's red dot if at least one kind of feed is in stock. The count is tested
// before the table lookup, so a prop whose entry remains with a count of 0 neither lights the dot
// nor costs a lookup.
void MyCocksDialog::UpdateFeedRed() {
    const auto isHeldFeed = [](const auto& held) { return held.second > 0 && IsFeed(held.first); };
    const auto& items = UserModel::Instance().mProps;
    mFeedRed->SetActive(std::any_of(items.begin(), items.end(), isHeldFeed));
}

// Locking is handled before the species is looked up, so it works for a rooster without a species
// row. The tips read the row and are skipped without it. A name that matches none of the four does
// nothing.
void MyCocksDialog::ActOn(const MyCockInfo& cock, const std::string& button) {
    if (button == "lockCock") return LockCock(cock);
    const Static_Cock_t* species = cock.GetSpecies();
    if (!species) return;
    if (button == "skill") Display::OpenSkillTip(*species);
    if (button == "NormalSkill0") Display::OpenAttackTip(species->Attack1);
    if (button == "NormalSkill1") Display::OpenAttackTip(species->Attack2);
}

void MyCocksDialog::LockCock(const MyCockInfo& cock) {
    // This is the state being asked for, the opposite of the record's. The callback keeps its own
    // copy, and the padlock and the tip change only on Done, so a refused request leaves the pane
    // as it was.
    const bool isLocked = !cock.isLocked;
    ApiHelper::LockCock(cock.UID, isLocked, [this, isLocked](int code) {
        if (code != ResultCode::Done) return;
        ShowCockLock(isLocked);
        DialogManager::AddTipDialog(isLocked ? "斗鸡已上锁" : "斗鸡已解锁");
    });
}

// The gates run in order: the module's admission, then an empty roster, which gets a tip, then the
// selection. If there are roosters but the selected UID is not among the player's, nothing opens
// and nothing is said.
void MyCocksDialog::OpenFeeding() {
    if (!ModuleLock::Admit(OpenModuleType::FeedCock)) return;
    if (mCocks.empty()) return DialogManager::AddTipDialog("没有可喂养的斗鸡");
    if (UserModel::Instance().FindCock(mSelectCockUID))
        DialogManager::Instance->CreateDialog(Constant::FeedingCockDialog, {{"cockUID", mSelectCockUID}});
}

void MyCocksDialog::PropertyClick(const std::string& key) {
    AudioManager::PlayDefaultClickSound();
    // Looked up with find because the map is const and has no operator[]. A key that isn't listed
    // still opens the dialog, only without a text.
    const auto tip = kPropertyTips.find(key);
    DialogManager::Instance->CreateDialog(Constant::CockPropertyTipDialog,
                                          {{"tip", tip == kPropertyTips.end() ? std::string() : tip->second}});
}

}  // namespace gf
