/*
 * Shows one auction house as locked, cooling down or ready, and lets the player in only when it is
 * ready. Every check reads the house's table row and the player's visit record afresh, so nothing
 * is cached but the id and the callback. ShowState sets the whole look, while a timer repeats
 * RefreshDownTime for the countdown alone. A rewarded ad can cut the wait short, after which
 * ShowState runs again.
 */
#include "competitions/auction/AuctionSelectItem.h"

#include <fmt/format.h>

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/Utils.h"
#include "model/ResultCode.h"
#include "model/formulas/Eligibility.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/records/Lookup.h"
#include "model/rules/AuctionRules.h"
#include "tables/auction/StaticAuctionShop.h"
#include "tables/campaign/StaticGamelevel.h"
#include "widgets/Display.h"

namespace gf {

void AuctionSelectItem::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mStartIcon, mOverIcon, mLockRoot, mCoolRoot, mButtonRefresh, mName, mDescription, mRefreshCount,
              mRefreshDownTime);
    GF_HANDLER(fields, ButtonClick, "click", "refresh", "check");
}

void AuctionSelectItem::Start() {
    StartScheduler([this] { RefreshDownTime(); }, 1, -1);
}

// The id is stored first, since House, Visits and DescribeLock all look it up.
void AuctionSelectItem::InitItem(int auctionID, Callback callback) {
    mAcutionID = auctionID;
    mCallBack = std::move(callback);
    mName->SetText(House().Name);
    mDescription->SetText(DescribeLock());
    ShowState();
}

void AuctionSelectItem::ShowState() {
    const AuctionItemInfo visits = Visits();
    const bool isUnlocked = IsUnlocked();
    // A lock wins over a cooldown, so just one of the lock, start and over marks shows. An
    // unlocked house with 30 left on coolTime shows mOverIcon and the countdown.
    const bool isCooling = isUnlocked && visits.coolTime > 0;
    mLockRoot->SetActive(!isUnlocked);
    mStartIcon->SetActive(isUnlocked && !isCooling);
    mOverIcon->SetActive(isCooling);
    mCoolRoot->SetActive(isCooling);
    Display::ShowGroupOf(*mRefreshDownTime, isCooling);
    mRefreshCount->SetText(fmt::format("{}/{}", visits.refreshTimes, House().SkipTimes));
    RefreshDownTime();
}

void AuctionSelectItem::RefreshDownTime() {
    const int coolTime = Visits().coolTime;
    mRefreshDownTime->SetText(Utils::GetTime(coolTime));
    mButtonRefresh->SetActive(coolTime > 0);
}

void AuctionSelectItem::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "click") Enter();
    if (button == "refresh") OfferRefresh();
    if (button == "check")
        DialogManager::Instance->CreateDialog(Constant::AuctionPropsDialog, {{"auctionID", mAcutionID}});
}

// Tests the lock before the cooldown, so a locked house explains how to open it.
void AuctionSelectItem::Enter() {
    if (!IsUnlocked()) return DialogManager::AddTipDialog(DescribeLock());
    if (Visits().coolTime > 0) return DialogManager::AddTipDialog("拍品正在准备中");
    mCallBack(mAcutionID);
}

// The limit is inclusive: with SkipTimes at 3, a fourth refresh is refused before any ad is shown.
void AuctionSelectItem::OfferRefresh() {
    if (Visits().refreshTimes >= House().SkipTimes) return DialogManager::AddTipDialog("已达到最大刷新次数");
    // The answer may come after the item is gone, so the redraw is guarded. The ad's callback
    // copies the id, and can still send the refresh without the item.
    const auto onAnswer = WhileAlive(this, [this](int code) {
        if (code == ResultCode::Done) ShowState();
    });
    GameFunction::ShowRewardAd(DataConstant::AdPosition_Refresh_Auction,
                               [id = mAcutionID, onAnswer] { ApiHelper::RefreshAuctionCoolTime(id, onAnswer); });
}

// Dereferences the lookup unchecked, so InitItem must have set an id that is in the table.
const Static_AuctionShop_t& AuctionSelectItem::House() const {
    return *StaticDataInterface::AuctionShop.GetAuction(mAcutionID);
}

AuctionItemInfo AuctionSelectItem::Visits() const {
    const AuctionItemInfo* record = FindValue(UserModel::Instance().mAuctionItemInfos, mAcutionID);
    return record ? *record : AuctionItemInfo{};
}

bool AuctionSelectItem::IsUnlocked() const {
    return GameFunction::IsOpenFunction(House().UnlockedLevel);
}

// The key packs chapter and level as thousands and remainder: 3012 asks for 3 and 12. An unknown
// level leaves the name blank.
std::string AuctionSelectItem::DescribeLock() const {
    const int stageKey = House().UnlockedLevel;
    const auto* level = StaticDataInterface::GameLevel.GetGameLevel(stageKey / 1000, stageKey % 1000);
    return fmt::format("需通过{}关", level ? level->Name : "");
}

}  // namespace gf
