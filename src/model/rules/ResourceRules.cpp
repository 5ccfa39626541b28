/*
 * Tests and changes the player's gold, diamonds, stamina, items and experience, and pays the gift
 * box on top of that. Amounts are signed changes, negative to spend, so a currency's check and its
 * update take the same number. UpdateProps accepts any item id and passes gold and diamonds on to
 * their own updates. Those test the balance, change it, answer the callback and then emit a
 * message.
 */
#include "model/rules/ResourceRules.h"
#include "framework/core/MessageManager.h"
#include "model/ResultCode.h"
#include "model/formulas/Prices.h"
#include "model/records/RewardInfo.h"
#include "model/rules/RuleSupport.h"
#include "tables/GameEnums.h"
#include "tables/StaticConfig.h"
#include "tables/campaign/StaticAccount.h"
#include "tables/economy/StaticProps.h"
#include "tables/prizes/StaticAdsCountReward.h"

namespace gf {

using namespace rules;

namespace {

constexpr int kGiftFeedID = 8401;

// Spending down to exactly zero is allowed: a balance of 100 covers -100 but not -101.
bool CoversChange(int64_t balance, int64_t change, PropsType currency, bool isShowTip) {
    if (balance + change >= 0) return true;
    if (isShowTip) Presenter::Current().ShowShortage(currency);
    return false;
}

// Ids and counts in the returned bundle match by position. ReceiveAdsReward hands both lists to
// its callback.
RewardInfo PayMoneyGift() {
    const int gold = GameFunction::GetAdsGoldReward();
    const int diamond = GameFunction::GetAdsDiamondReward();
    ApiHelper::UpdateGold(gold);
    ApiHelper::UpdateDiamond(diamond);
    return {{Constant::Gold_ID, Constant::Diamond_ID}, {gold, diamond}, {}};
}

RewardInfo PayMaterialGift() {
    const int materialID = StaticDataInterface::Configs.GetIntDataById("AdsProps");
    const int materials = GameFunction::GetAdsBuildPropsReward();
    const int feed = GameFunction::GetAdsFeedPropsReward();
    ApiHelper::UpdateProps(materialID, materials);
    ApiHelper::UpdateProps(kGiftFeedID, feed);
    return {{materialID, kGiftFeedID}, {materials, feed}, {}};
}

}  // namespace

bool ApiHelper::GoldIsEnough(int64_t gold, bool isShowTip) {
    return CoversChange(User().mGold, gold, PropsType::Money, isShowTip);
}

void ApiHelper::UpdateGold(int64_t gold, const ResultCallback<>& callback) {
    // Opens the shortage dialog itself, so callers need no tip of their own when the spending
    // fails.
    if (!GoldIsEnough(gold, true)) return Refuse(callback);
    User().UpdateGold(gold);
    if (gold > 0) Presenter::Current().ShowGoldGet(gold, {});
    Done(callback);
    // Sent after the callback, so listeners also find whatever the callback has changed.
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_GOLD);
}

bool ApiHelper::DiamondIsEnough(int64_t diamond, bool isShowTip) {
    return CoversChange(User().mDiamond, diamond, PropsType::Diamond, isShowTip);
}

void ApiHelper::UpdateDiamond(int64_t diamond, const ResultCallback<>& callback) {
    if (!DiamondIsEnough(diamond, true)) return Refuse(callback);
    User().UpdateDiamond(diamond);
    if (diamond > 0) Presenter::Current().ShowDiamondGet(diamond, {});
    Done(callback);
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_DIAMOND);
}

// Has no dialog of its own; UpdatePhysicalPower shows a plain tip instead.
bool ApiHelper::PhysicalIsEnough(int64_t physical) {
    return User().mPhysicalPower + physical >= 0;
}

void ApiHelper::UpdatePhysicalPower(int64_t physical, const ResultCallback<>& callback) {
    if (!PhysicalIsEnough(physical)) return RefuseThenTip(callback, "体力不足");
    User().UpdatePhysicalPower(physical);
    Done(callback);
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PHYSCAL_POWER);
}

bool ApiHelper::PropsIsEnough(int propsID, int64_t count, bool isShowTip) {
    // An item without an entry in the map fails even for a count of 0.
    if (User().mProps.contains(propsID) && User().GetPropsCount(propsID) >= count) return true;
    // The dialog is for building materials only. A true answer also proves that the item has a
    // table row, which the next statement dereferences.
    if (isShowTip && IsBuildingMaterial(propsID))
        Presenter::Current().ShowShortage(static_cast<PropsType>(StaticDataInterface::Props.GetProps(propsID)->Type));
    return false;
}

void ApiHelper::UpdateProps(int propsID, int count, const ResultCallback<>& callback) {
    if (count > 0) Presenter::Current().ShowGetPropNumber(propsID, count, {});
    // Has to come before the count below, because gold and diamonds are held in fields of their
    // own and not among the items.
    if (propsID == Constant::Gold_ID) return UpdateGold(count, callback);
    if (propsID == Constant::Diamond_ID) return UpdateDiamond(count, callback);

    // Widened before it is negated, since the smallest int has no positive counterpart. With 3
    // held, a change of -5 compares 3 < 5 and is refused.
    const bool isShort = count < 0 && User().GetPropsCount(propsID) < -int64_t{count};
    if (isShort || !StaticDataInterface::Props.GetProps(propsID)) return Refuse(callback, ShortageTip(propsID));
    User().UpdateProps(propsID, count);
    Done(callback);
}

void ApiHelper::AddUserExp(int addExp, const ResultCallback<>& callback) {
    User().AddUserExp(addExp);
    Done(callback);
}

void ApiHelper::ReceiveAdsReward(
    int type, const ResultCallback<const std::vector<int>&, const std::vector<int>&, int>& callback) {
    UserModel& user = User();
    // Tested before any payment, so an unknown level gives nothing and does not use up the gift.
    if (!StaticDataInterface::Account.GetAccount(user.mUserLevel))
        return RefuseThenTip(callback, fmt::format("当前等级不存在：{}", user.mUserLevel));

    const RewardInfo gift = type == 0 ? PayMoneyGift() : PayMaterialGift();
    user.ReceiveAdsReward(type);

    // Looked up after user.ReceiveAdsReward, so the row is chosen by the receive count as that
    // call leaves it.
    const auto* milestone = StaticDataInterface::AdsCountReward.GetAdsReward(user.mAdsBoxReceiveTimes);
    // The conditions run left to right: GiveCock is reached only with a row that names a species.
    // If it returns 0, the callback is told 0 and shows no bonus rooster.
    const bool gaveCock =
        milestone && milestone->RewardCockId > 0 && GiveCock(milestone->RewardCockId, GainCockPath::Catch) != 0;
    Done(callback, gift.propsIDs, gift.propsCounts, gaveCock ? milestone->RewardCockId : 0);
}

}  // namespace gf
