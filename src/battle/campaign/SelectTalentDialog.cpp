/*
 * Deals a hand of talent cards, lets the player take one or all of them and reports the result.
 * Start shows the rooster's power and, after a short delay, InitTalent draws the offer and fills
 * the cards. A tap goes to SelectCallback and the buttons go to ButtonClick; both can lead to
 * GetTalent, which lights the granted cards, counts the power up and has Answer run the caller's
 * callback and close. mIsSelected locks the choice, and mCockTalentList and mItems share their
 * indices.
 */
#include "battle/campaign/SelectTalentDialog.h"

#include "battle/BattleManager.h"
#include "battle/campaign/SelectTalentItem.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/util/RandomHelper.h"
#include "framework/widgets/NumberComponent.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/Stats.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "tables/roosters/StaticTalent.h"

namespace gf {

using Brav::Combat::BattleContext;

namespace {

constexpr float kDealDelay = 0.1f;
constexpr float kCloseDelay = 1.2f;
constexpr float kCountingSpeedPerPoint = 8.0f / 1000;
// Indexed by star minus kMinStar, so the entries must cover the stars from kMinStar to kMaxStar.
constexpr double kPowerShareByStar[] = {0.06, 0.08, 0.12};

int PlayerPower() {
    const auto* unit = BattleContext::Instance ? BattleContext::Instance->mPlayerUnit : nullptr;
    return unit ? GameFunction::GetMyCockFightPower(ViewOf(*unit)->mUID) : 0;
}

float OpponentPower() {
    // Without an opponent the power is 0, so SelectCallback grants the tapped card without the
    // question about a video.
    if (!BattleContext::Instance || BattleContext::Instance->mEnemyTeamList.empty()) return 0;
    return BattleManager::GetUnitFightPower(*BattleContext::Instance->mEnemyTeamList.front());
}

int DrawStar(const Static_Talent_t& card) {
    const bool isFixed = card.StarLevel >= CockTalentInfo::kMinStar && card.StarLevel <= CockTalentInfo::kMaxStar;
    // A StarLevel outside the range means that the star is drawn. The + 1 counts on RandomRange
    // leaving out its upper end.
    return isFixed ? card.StarLevel : RandomHelper::RandomRange(CockTalentInfo::kMinStar, CockTalentInfo::kMaxStar + 1);
}

}  // namespace

void SelectTalentDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mItems, mButtonRoot, mCurPowerNum, mAddPowerNum);
    GF_QUIET_HANDLER(fields, ButtonClick, "Reflash", "All");
    GF_HANDLER(fields, GuideStart);
}

void SelectTalentDialog::Start() {
    mCurPower = PlayerPower();
    mCurPowerNum->ForceSetNumber(mCurPower);
    mAddPowerNum->ForceSetNumber(0);
    for (const auto& item : mItems) item->SetActive(false);
    StartSchedulerOnce([this] { InitTalent(); }, kDealDelay);
}

SelectTalentDialog::Talents SelectTalentDialog::DrawOffer(const Talents& owned, size_t count) {
    auto pool = StaticDataInterface::Talent.GetAllCardData();
    std::erase_if(pool,
                  [&](const auto* card) { return card->Conceal != 0 || ApiHelper::IsIncludeTalent(owned, card->ID); });
    Talents offer;
    // Taking the drawn card out of the pool keeps the offer free of repeats. With two cards left
    // for three places the loop ends at two.
    while (offer.size() < count && !pool.empty()) {
        const Static_Talent_t* card = RandomHelper::RandomItem(pool);
        std::erase(pool, card);
        offer.push_back({card->ID, DrawStar(*card)});
    }
    return offer;
}

void SelectTalentDialog::InitTalent() {
    // A redraw that arrives after the choice would swap the cards under the player's pick.
    if (mIsSelected) return;
    mCockTalentList = DrawOffer(GetParameter<Talents>("CurTalents"), mItems.size());
    if (mCockTalentList.empty()) return Answer({});
    for (size_t i = 0; i < mCockTalentList.size(); ++i) {
        const CockTalentInfo& talent = mCockTalentList[i];
        mItems[i]->Init(talent.talentID, talent.talentStar, GetPower(talent.talentStar),
                        std::bind_front(&SelectTalentDialog::SelectCallback, this));
    }
}

int SelectTalentDialog::GetPower(int star) const {
    // The fraction is cut off: at a power of 1010 the three shares give 60, 80 and 121.
    return static_cast<int>(mCurPower * kPowerShareByStar[star - CockTalentInfo::kMinStar]);
}

void SelectTalentDialog::SelectCallback(const std::string& talentId, int star) {
    if (std::exchange(mIsSelected, true)) return;
    const CockTalentInfo talent{talentId, star};
    // With a power of 1010 and a card worth 60, an opponent of 1070 lets the card through at once,
    // while one of 1071 brings up the question, whose two outcomes grant the whole offer or the
    // tapped card.
    if (OpponentPower() <= static_cast<float>(mCurPower + GetPower(star))) return GetTalent({talent});
    GameFunction::OpenAdsTip(Constant::Up_FightPower_Ads, DataConstant::AdPosition_GetAllTalent,
                             WhileAlive(this, [this] { GetTalent(mCockTalentList); }),
                             WhileAlive(this, [this, talent] { GetTalent({talent}); }));
}

void SelectTalentDialog::GetTalent(const Talents& granted) {
    // The "All" button comes here without passing SelectCallback, so the lock is set here as well.
    mIsSelected = true;
    int gain = 0;
    for (size_t i = 0; i < mCockTalentList.size(); ++i) {
        if (!ApiHelper::IsIncludeTalent(granted, mCockTalentList[i].talentID)) continue;
        mItems[i]->ShowLight();
        gain += GetPower(mCockTalentList[i].talentStar);
    }
    mCurPowerNum->mSpeed = mAddPowerNum->mSpeed = static_cast<float>(gain) * kCountingSpeedPerPoint;
    mCurPowerNum->SetNumber(mCurPower + gain);
    mAddPowerNum->SetNumber(gain);
    // The list is captured by value, because the caller's may be a temporary that is gone before
    // the delay ends.
    StartSchedulerOnce([this, granted] { Answer(granted); }, kCloseDelay);
}

void SelectTalentDialog::Answer(const Talents& granted) {
    if (GetDestroy()) return;
    if (const auto callback = GetParameter<std::function<void(Talents)>>("Callback")) callback(granted);
    Close();
}

void SelectTalentDialog::ButtonClick(const std::string& button) {
    // This also covers the time before the deal, when the offer is still empty.
    if (mIsSelected || mCockTalentList.empty()) return;
    AudioManager::PlayDefaultClickSound();
    if (button == "Reflash") {
        GameFunction::ShowRewardAd(DataConstant::AdPosition_ReflashTalent, WhileAlive(this, [this] { InitTalent(); }));
    } else if (button == "All") {
        // GetTalent does not check the lock, so a card taken in the meantime must be caught here.
        // InitTalent checks for itself.
        const auto grantAll = [this] {
            if (!mIsSelected) GetTalent(mCockTalentList);
        };
        GameFunction::ShowRewardAd(DataConstant::AdPosition_GetAllTalent, WhileAlive(this, grantAll));
    }
}

}  // namespace gf
