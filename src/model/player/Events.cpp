// Auction houses, the shop, and the records of daily and timed events.

#include "framework/util/RandomHelper.h"
#include "model/player/StateSupport.h"
#include "tables/auction/StaticAuctionShop.h"
#include "tables/economy/StaticShop.h"

namespace gf {

using namespace state;

// The first auction in a house creates its record through operator[]; later ones reuse it and keep
// its refresh count. A fixed auction leaves no cooldown behind.
void UserModel::StartAuction(int auctionID, bool isFixed) {
    AuctionItemInfo& house = mAuctionItemInfos[auctionID];
    house.ID = auctionID;
    house.coolTime = 0;
    // Has to come after the record exists, because SetAuctionCoolTime looks it up and does nothing
    // without it.
    if (!isFixed) SetAuctionCoolTime(auctionID);
    MarkChanged();
}

void UserModel::SetAuctionCoolTime(int auctionID) {
    AuctionItemInfo* house = FindValue(mAuctionItemInfos, auctionID);
    const auto* row = StaticDataInterface::AuctionShop.GetAuction(auctionID);
    if (!house || !row) return;
    house->coolTime = row->CoolTIme;
    MarkChanged();
}

// Ends the cooldown at once. The daily flag is set only if the house has a record.
void UserModel::RefreshAuctionCoolTime(int auctionID) {
    AuctionItemInfo* house = FindValue(mAuctionItemInfos, auctionID);
    if (!house) return;
    house->coolTime = 0;
    ++house->refreshTimes;
    DailyFlags().SetBool(Constant::KEY_REFRESH_AUCTION_ADS_TIMES, true);
    MarkChanged();
}

// Counts groups, not single items. The daily flag is set even when the shop has no offer under
// this ID.
void UserModel::BuyProps(int shopID, int groupCount) {
    if (ShopItemInfo* offer = FindValue(mShopItemInfos, shopID)) offer->buyTimes += groupCount;
    DailyFlags().SetBool(Constant::KEY_SHOP, true);
    MarkChanged();
}

void UserModel::RefreshShop(int layer, int propsID) {
    // Comes before the lookup, so that the pointer to the offer is taken from the data as this
    // call leaves it.
    CheckShopData();
    const auto* entry = StaticDataInterface::Shop.GetShopProps(layer, propsID);
    ShopItemInfo* offer = entry ? FindValue(mShopItemInfos, entry->ID) : nullptr;
    if (!offer) return;
    // Overwrites the discount, so refreshing the same offer again does not lower it further.
    offer->discount = kDeepestDiscount;
    MarkChanged();
}

// Each call moves on by one day without looking at mIsSignIn, so call it once per sign-in.
void UserModel::UpdateSignIn() {
    mIsSignIn = true;
    ++mSignInDayIndex;
    DailyFlags().SetBool(Constant::KEY_SIGN_IN, true);
    MarkChanged();
}

// Both numbers are new values, not increments, and the daily record gets the same count.
void UserModel::RefreshBeautyInfo(int times, int duringIndex) {
    mBeautyTimes = times;
    mBeautyDurindex = duringIndex;
    DailyFlags().SetInt(Constant::KEY_BUAUTY, times);
    MarkChanged();
}

void UserModel::StartPlaySheep() {
    ++mSheepPlayTimes;
    MarkChanged();
}

void UserModel::PassLevelSheep() {
    ++mSheepPassLevelTimes;
    MarkChanged();
}

void UserModel::UpdateLotteryRollNumber(int number) {
    mLottryCount += number;
    DailyFlags().SetBool(Constant::KEY_DAY_LOTTERY, true);
    MarkChanged();
}

// Closes a round: the reward joins the history and the roll count starts over for the next index.
void UserModel::EndLottery(int rewardType) {
    mLotteryRewardTypes.push_back(rewardType);
    mLottryCount = 0;
    mIsLotteryed = true;
    ++mLotteryIndex;
    MarkChanged();
}

void UserModel::CommitLotteryRewardAddress() {
    mIsCommitAddress = true;
    MarkChanged();
}

void UserModel::OpenFiveStar() {
    mIsCompleteFiveStar = true;
    MarkChanged();
}

void UserModel::ShowFiveStar() {
    mIsShowFiveStar = true;
    DailyFlags().SetBool(Constant::KEY_SHOW_FIVE_STAR, true);
    MarkChanged();
}

void UserModel::RefreshPvpPropageanda(bool isOpened) {
    mIsOpened = isOpened;
    DailyFlags().SetBool(Constant::KEY_IS_OPEN_PVP_PROPAGANDA, isOpened);
    MarkChanged();
}

void UserModel::OpenComboCock() {
    mIsOpenComboCock = true;
    MarkChanged();
}

void UserModel::ChangeWeather(bool isRepeatAllowed) {
    std::vector candidates{WeatherType::Fine, WeatherType::Train, WeatherType::Fog};
    // Dropping the current weather still leaves at least two candidates, so the draw never faces
    // an empty list.
    if (!isRepeatAllowed) std::erase(candidates, mWeatherType);
    mWeatherType = RandomHelper::RandomItem(candidates);
    mWeatherDownTime = Constant::WeatherDonwTime;
    // Sent after both type and countdown are set, so a listener that reads them sees the new
    // weather.
    Emit(Constant::MSG_NOTIFY_REFRESH_WEATHER);
    MarkChanged();
}

}  // namespace gf
