/*
 * Draws one rank's row from the rank table, the player's present rank and the claim record, and
 * claims the reward on a click. Init comes first, since it stores the rank that the badge, the
 * claim state and the button work with. ShowClaim runs again after a claim, so the row follows the
 * record and not the click.
 */
#include "competitions/pvp/PvpLevelRewardItem.h"

#include <fmt/format.h>

#include "competitions/pvp/PvpDisplay.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "model/player/UserModel.h"
#include "model/records/PropsAmount.h"
#include "model/rules/PvpRules.h"
#include "model/rules/ResourceRules.h"
#include "tables/economy/StaticGoldHelper.h"
#include "tables/pvp/StaticPvpLevelDraw.h"
#include "widgets/Display.h"
#include "widgets/PropsWidget.h"

namespace gf {
namespace {

// Rows of this tier have no arrow leading on, and their badge is not limited to a middle step.
constexpr int kTopTier = 7;
constexpr Color kUnreachedArrow = Color::FromRgb(0x005090);

// Gold is counted in units that depend on the player's group: a count of 3 with a unit of 500
// shows 1500. Other props show their plain count, and a rooster's count goes to ShowCock
// unchanged.
void ShowReward(PropsAmount reward, PropsWidget& widget) {
    if (reward.id == ApiHelper::kCockRewardType) return widget.ShowCock(reward.count);
    const bool isGold = reward.id == Constant::Gold_ID;
    const int64_t unit = isGold ? StaticDataInterface::GoldHelper.GetGold(UserModel::Instance().mGameGroupID) : 1;
    widget.ShowPropNumber(reward.id, reward.count * unit);
}

}  // namespace

void PvpLevelRewardItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mTop, mArrow, mPvpLevelIcon, mSelectFlag, Items, mNotReceiveRoot, mReceivedRoot, mStar,
              mStarIconSprites);
    GF_HANDLER(fields, ButtonClick, "receive");
}

void PvpLevelRewardItem::Init(int pvpLevel) {
    const auto* rank = StaticDataInterface::PvpLevelDraw.GetPvpReward(pvpLevel);
    // Leaves before mPvpLevel changes, so the button still claims the rank that is drawn.
    if (!rank) return;
    mPvpLevel = pvpLevel;
    const int steps = StaticDataInterface::PvpLevelDraw.GetPvpLvelIndexCount(PvpTier(pvpLevel));
    const int current = UserModel::Instance().GetPvpLevel();
    // Ids compare as ranks because the tier stands in the higher digits: for a player at 31, rank
    // 25 is reached and 32 is not.
    const bool isReached = pvpLevel <= current;

    ShowBadge(current, steps);
    for (int i = 0; i < std::ssize(mStar); ++i) {
        // A row shows only the stars it stands for, all in one state: rank 32 has two, both
        // reached or both unreached.
        mStar[i]->SetActive(i < PvpStars(pvpLevel));
        mStar[i]->SetSprite(mStarIconSprites.at(isReached ? 0 : 1));
    }
    mTop->SetActive(PvpStars(pvpLevel) == steps);
    mArrow->SetActive(PvpTier(pvpLevel) != kTopTier);
    mArrow->SetColor(isReached ? kWhite : kUnreachedArrow);
    ShowRewards(*rank);
    ShowClaim();
}

// A tier shows its badge once: the player's own at their rank, any other at its middle step.
void PvpLevelRewardItem::ShowBadge(int current, int steps) {
    const int tier = PvpTier(mPvpLevel);
    const bool isCurrent = mPvpLevel == current;
    // An odd number of steps rounds up: the middle of five is 3, and of four it is 2.
    const bool isMiddle = tier == kTopTier || PvpStars(mPvpLevel) == steps / 2 + steps % 2;
    // A player at 32 sees that tier's badge at 32 and not at its middle as well.
    const bool isShown = isCurrent || (tier != PvpTier(current) && isMiddle);
    mSelectFlag->SetActive(isCurrent);
    mPvpLevelIcon->SetActive(isShown);
    if (isShown)
        Display::ShowPicture(fmt::format("PVP/pic_duanweijiangli_{}{}", isCurrent ? "" : "lock_", tier), mPvpLevelIcon);
}

void PvpLevelRewardItem::ShowRewards(const Static_PvpLevelDraw_t& rank) {
    const auto rewards = ParsePropsAmounts(rank.RewardType, rank.RewardCount);
    // Spare widgets are hidden; rewards beyond the last widget are not shown.
    for (size_t i = 0; i < Items.size(); ++i) {
        Items[i]->SetActive(i < rewards.size());
        if (i < rewards.size()) ShowReward(rewards[i], *Items[i]);
    }
}

void PvpLevelRewardItem::ShowClaim() {
    // Without a record both roots stay hidden, as the reward is neither due nor received.
    const PvpRewardLevelInfo* claim = FindValue(UserModel::Instance().mPvpInfo->pvpLevelRewardInfos, mPvpLevel);
    const bool isDue = claim && !claim->isReceived;
    mNotReceiveRoot->SetActive(isDue);
    mReceivedRoot->SetActive(claim && claim->isReceived);
    for (const auto& item : Items) item->ShowHighLight(isDue);
}

void PvpLevelRewardItem::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button != "receive") return;
    PvpDisplay::PayAndShowReward([this](const auto& answer) { ApiHelper::ReceivePvpLevelReward(mPvpLevel, answer); });
    ShowClaim();
}

}  // namespace gf
