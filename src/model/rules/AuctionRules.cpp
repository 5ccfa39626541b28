/*
 * Applies the auction house and beauty contest operations to the shared user model. An auction
 * starts with the cooldown and consignment checks and is then handed to RunningManager; the
 * consigned item leaves the player only when AuctionSellCock settles the sale. Purchases and sales
 * report the deal to the tasks as a percentage of the listing price. The contest is opened by
 * CheckBeautyInfo and paid and marked by EndBeauty, which share the stored window and its count.
 */
#include "model/rules/AuctionRules.h"
#include "model/ResultCode.h"
#include "model/clock/WorldTimeManager.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/TaskRouter.h"
#include "model/records/AuctionItem.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/RuleSupport.h"
#include "model/run/RunningManager.h"
#include "tables/GameEnums.h"
#include "tables/auction/StaticAuctionShop.h"

namespace gf {

using namespace rules;

namespace {

// The last statue of a kind stays in the collection.
bool HasSpareStatue(int64_t statueID) {
    return User().GetStatueCount(statueID) >= 2;
}

// Why the player cannot consign the item; empty when they can.
std::string ConsignRefusal(const AuctionItem& item) {
    // A statue needs a second copy, a rooster must have no reason to be busy, and another type
    // gets the empty string and passes.
    if (item.type == AuctionType::Statue && !HasSpareStatue(item.id)) return "请留下一个做为收藏吧";
    return item.type == AuctionType::Cock ? BusyReason(item.id, "拍卖") : "";
}

// Rounds toward zero: a deal of 150 on a listing of 120 gives 125. The product is formed in 64
// bits because a large price times 100 would overflow an int, and a listing of 0 gives 0 instead
// of a division by zero.
int PercentOfListing(const AuctionItem& item, int dealPrice) {
    return item.price > 0 ? static_cast<int>(int64_t{dealPrice} * 100 / item.price) : 0;
}

}  // namespace

void ApiHelper::StartAuction(int auctionID, const std::optional<AuctionItem>& auctionItemInfo, bool isHasGuide,
                             const ResultCallback<>& callback) {
    // A house without a saved record has no cooldown to wait for and passes.
    const AuctionItemInfo* house = FindValue(User().mAuctionItemInfos, auctionID);
    if (house && house->coolTime > 0) return RefuseThenTip(callback, "寄拍时间冷却中");
    if (auctionItemInfo) {
        if (const auto tip = ConsignRefusal(*auctionItemInfo); !tip.empty()) return RefuseThenTip(callback, tip);
    }

    User().StartAuction(auctionID, isHasGuide);
    RunningManager::Instance->InitAuctionItemInfo(auctionID, auctionItemInfo, isHasGuide);
    GameFunction::ExecTaskEvent(TaskType::AuctionOnce, 0, 1);
    Done(callback);
}

void ApiHelper::SetAuctionCoolTime(int auctionID) {
    User().SetAuctionCoolTime(auctionID);
}

void ApiHelper::AuctionBuyOnce(const AuctionItem& auctionItem, int dealPrice) {
    // For a bought rooster the item's id goes to GiveCock as an int; in a sale the same field is
    // what FindCock looks up among the owned roosters.
    Purchase(Constant::Gold_ID, dealPrice, {}, [&] {
        if (auctionItem.type == AuctionType::Statue) ReceiveCockStatue(auctionItem.id, auctionItem.count);
        if (auctionItem.type == AuctionType::Cock) GiveCock(static_cast<int>(auctionItem.id), GainCockPath::Auction);
        GameFunction::ExecTaskEvent(TaskType::AuctionBuyOnce, PercentOfListing(auctionItem, dealPrice), 1);
        User().MarkGranted();
    });
}

void ApiHelper::AuctionSellCock(const AuctionItem& auctionItem, int dealPrice) {
    // Ownership is tested again here because the item stayed with the player during the auction.
    // If the rooster is gone or only one statue is left, the function returns before any gold or
    // task progress is given.
    if (auctionItem.type == AuctionType::Statue && HasSpareStatue(auctionItem.id)) {
        User().SellCockStatue(auctionItem.id, auctionItem.count);
    } else if (auctionItem.type == AuctionType::Cock && User().FindCock(auctionItem.id)) {
        User().SellCock(auctionItem.id);
    } else {
        return;
    }
    UpdateGold(dealPrice);
    GameFunction::ExecTaskEvent(TaskType::AuctionSellOnce, PercentOfListing(auctionItem, dealPrice), 1);
    User().MarkGranted();
}

void ApiHelper::RefreshAuctionCoolTime(int auctionID, const ResultCallback<>& callback) {
    if (!StaticDataInterface::AuctionShop.GetAuction(auctionID))
        return Refuse(callback, fmt::format("拍卖行id不存在：{}", auctionID));
    // Unlike StartAuction, this needs a saved record, since the cooldown to clear is kept there.
    if (!User().mAuctionItemInfos.contains(auctionID)) return Refuse(callback, "拍卖数据不存在");
    User().RefreshAuctionCoolTime(auctionID);
    Done(callback);
}

void ApiHelper::ReceiveCockStatue(int64_t statueID, int count) {
    User().ReceiveCockStatue(statueID, count);
}

void ApiHelper::CheckBeautyInfo(const ResultCallback<>& callback) {
    const int window = GameFunction::GetBeautyDuringIndex();
    const bool isNewWindow = window != User().mBeautyDurindex;
    // Window 0 means that none is open. With window 2 stored and `mBeautyTimes` at 1, window 2 is
    // refused, while window 3 counts as new and is stored with a fresh start.
    if (window == 0 || (!isNewWindow && User().mBeautyTimes > 0)) return Refuse(callback, "请等待活动开启");
    if (isNewWindow) User().RefreshBeautyInfo(0, window);
    Done(callback);
}

void ApiHelper::EndBeauty(int64_t gold, const ResultCallback<>& callback) {
    UpdateGold(gold);
    // Without a valid clock no window is current, and marking none would let the player enter the same window again
    // and be paid twice once the clock is back; so the window stored when the contest began is marked instead.
    const bool knowsTime = WorldTimeManager::Instance->IsWorldTimeSafe();
    User().RefreshBeautyInfo(1, knowsTime ? GameFunction::GetBeautyDuringIndex() : User().mBeautyDurindex);
    Done(callback);
}

}  // namespace gf
