/*
 * Sells shop items and runs the slingshot workshop. BuyProps and StartMakeSlingShot do their
 * checks first and then put the delivery in a function given to Purchase, so it runs only once the
 * price is paid. Slingshots in production are kept in mSlingShotInfos by item id, where receiving
 * and cancelling look them up.
 */
#include "model/rules/ShopRules.h"
#include "model/ResultCode.h"
#include "model/formulas/Prices.h"
#include "model/formulas/TaskRouter.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/RuleSupport.h"
#include "services/DataAnalyticsManager.h"
#include "tables/GameEnums.h"
#include "tables/economy/StaticProps.h"
#include "tables/economy/StaticShop.h"

namespace gf {

using namespace rules;

namespace {

constexpr int kGuideShopLayer = 1;
constexpr int kGuideShopPropsID = 2101;
// Gold given back for each slingshot not yet finished when production is cancelled.
constexpr int kSlingShotRefund = 10;
constexpr const char* kNoQueueTip = "该弹弓没有在制作中";

}  // namespace

void ApiHelper::BuyProps(int shopID, int groupCount, const ResultCallback<>& callback) {
    const auto* entry = StaticDataInterface::Shop.GetShopProps(shopID);
    if (!entry) return Refuse(callback, fmt::format("商城道具不存在：{}", shopID));
    // Zero or a negative number of groups would carry through to the item count and the purchase
    // record.
    if (groupCount < 1) return Refuse(callback);
    const ShopItemInfo* offer = FindValue(User().mShopItemInfos, shopID);
    // Compares with what is left instead of adding to buyTimes, which could overflow for a huge
    // groupCount. With a cap of 5 and 3 bought, 2 more pass and 3 are refused.
    if (offer && groupCount > entry->PurchaseCap - offer->buyTimes) return Refuse(callback, "已达购买上限");
    // Purchase charges diamonds for anything that is not gold, so other currencies must be stopped
    // here.
    if (entry->Currency != Constant::Gold_ID && entry->Currency != Constant::Diamond_ID)
        return Refuse(callback, fmt::format("找不到当前货币:{}", entry->Currency));

    Purchase(entry->Currency, GameFunction::GetShopPrice(*entry, groupCount), callback, [&] {
        // Three groups of 10 deliver 30 items.
        const int count = entry->GroupNum * groupCount;
        // Inside this member of ApiHelper the plain name means the rule, which shows the gain and
        // routes currencies. The diamond branch writes to the user model directly and skips both.
        if (entry->Currency == Constant::Gold_ID) {
            UpdateProps(entry->propId, count);
        } else {
            User().UpdateProps(entry->propId, count);
        }
        User().BuyProps(shopID, groupCount);
        DataAnalyticsManager::Instance().BuyPropId(entry->propId);
        GameFunction::ExecTaskEvent(TaskType::ShopBuyOnce, UserModel::kAnyCondition, 1);
    });
}

void ApiHelper::RefreshShop(const ResultCallback<>& callback) {
    User().RefreshShop();
    Done(callback);
}

void ApiHelper::RefreshShopByGuide() {
    User().RefreshShop(kGuideShopLayer, kGuideShopPropsID);
}

void ApiHelper::StartMakeSlingShot(int slingShotID, const ResultCallback<>& callback) {
    const auto* slingShot = StaticDataInterface::Props.GetProps(slingShotID);
    // An unknown slingshot is told, and not answered.
    if (!slingShot) return Presenter::Current().ShowTip(fmt::format("道具不存在{}", slingShotID));
    Purchase(Constant::Gold_ID, GameFunction::GetMakeSlingshotRealPrice(slingShot->Price), callback, [&] {
        User().StartMakeSlingShot(slingShotID);
        GameFunction::ExecTaskEvent(TaskType::MakeSlingshotOnce, slingShotID, 1);
    });
}

void ApiHelper::ReceiveMakeSlingShot(int slingShotID, const ResultCallback<>& callback) {
    const SlingShotInfo* queue = FindValue(User().mSlingShotInfos, slingShotID);
    if (!queue) return Refuse(callback, kNoQueueTip);
    // One finished slingshot is enough to collect; the whole order need not be complete.
    if (queue->completeCount <= 0) return Refuse(callback, "请等待制作完成");
    User().ReceiveMakeSlingShot(slingShotID);
    Done(callback);
}

void ApiHelper::CancleMakeSlingShot(int slingShotID, const ResultCallback<>& callback) {
    const SlingShotInfo* queue = FindValue(User().mSlingShotInfos, slingShotID);
    if (!queue) return Refuse(callback, kNoQueueTip);
    // Worked out before the cancellation, because the pointer leads into the map which that call
    // changes. A goal of 5 with 2 complete leaves 3, so 30 gold come back.
    const int unfinished = queue->goalCount - queue->completeCount;
    User().CancleMakeSlingShot(slingShotID);
    if (unfinished > 0) UpdateGold(int64_t{unfinished} * kSlingShotRefund);
    Done(callback);
}

void ApiHelper::QuicklyCompleteSling(const ResultCallback<>& callback) {
    User().QuicklyCompleteSling();
    Done(callback);
}

}  // namespace gf
