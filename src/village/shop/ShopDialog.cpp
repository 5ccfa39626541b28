/*
 * Builds the shelves of the shop and counts down to the end of the game's day. Start picks a tip,
 * counts the open shelves and calls Refresh, which throws the shelves away and makes them again. A
 * rewarded video restocks the shop and then takes the same path, while Update rewrites the
 * countdown.
 */
#include "village/shop/ShopDialog.h"

#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/DateTime.h"
#include "framework/util/Utils.h"
#include "model/clock/WorldTimeManager.h"
#include "model/formulas/Eligibility.h"
#include "model/formulas/EventWindows.h"
#include "model/rules/ShopRules.h"
#include "tables/GameEnums.h"
#include "tables/economy/StaticShop.h"
#include "tables/tutorial/StaticTips.h"
#include "village/shop/propsLayer.h"

namespace gf {
namespace {

constexpr int kShopTipGroup = 9;
constexpr int kGameZoneHours = 8;

// Starts at 1 because the first shelf waits for no module here. Shop2 to Shop7 add one each, so
// the result lies between 1 and 7: with only Shop2 and Shop3 open it is 3. The loop relies on
// their codes being consecutive.
int CountOpenLayers() {
    int open = 1;
    for (int module = Code(OpenModuleType::Shop2); module <= Code(OpenModuleType::Shop7); ++module)
        open += GameFunction::IsModuleOpen(static_cast<OpenModuleType>(module));
    return open;
}

}  // namespace

void ShopDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mDownTime, mShopItem, mScrollRoot, mTip);
    GF_HANDLER(fields, ButtonClick, "Exit", "Refresh");
}

void ShopDialog::Start() {
    // When nothing is picked, the text keeps what the layout gave it.
    if (const auto* tip = Random::Cosmetic().Pick(StaticDataInterface::Tips.GetTips(kShopTipGroup)))
        mTip->SetText(tip->Des);
    // Counted once and before Refresh, which compares each shelf with it. Later calls of Refresh
    // reuse this count.
    OpenLayer = CountOpenLayers();
    Refresh();
}

void ShopDialog::Update() {
    BaseDialog::Update();
    ShowTimeLeft();
}

void ShopDialog::ShowTimeLeft() {
    const DateTime now = Utils::TimestampToDateTime(WorldTimeManager::Instance->TimestampNow(), kGameZoneHours);
    // The day ends at 23:59:59 in the game's zone, whatever the zone of the device. At 22:00:00
    // the text stands for 1 hour, 59 minutes and 59 seconds. Within the last second the difference
    // is a negative fraction, which the integer division turns into 0.
    const DateTime lastSecond = now.Date().AddDays(1).AddSeconds(-1);
    mDownTime->SetText(Utils::GetTimeHMS((lastSecond.Milliseconds() - now.Milliseconds()) / 1000));
}

void ShopDialog::Refresh() {
    mScrollRoot->DestroyChildren();
    // The whole-number division makes full shelves only: with four offers to a shelf, 27 rows give
    // 6.
    for (int i = 0; i < StaticDataInterface::Shop.GetCount() / propsLayer::kOffers; ++i) {
        const Ref<propsLayer> shelf = Instantiate(mShopItem, mScrollRoot);
        // Layers count from 1, while the index compared with OpenLayer counts from 0: with 3 open,
        // layers 1 to 3 are unlocked.
        shelf->Layer = i + 1;
        shelf->IsUnlock = i < OpenLayer;
    }
}

void ShopDialog::ButtonClick(const std::string& param) {
    AudioManager::PlayDefaultClickSound();
    if (param == "Exit") Close();
    if (param == "Refresh") RestockForVideo();
}

void ShopDialog::RestockForVideo() {
    GameFunction::ShowRewardAd(DataConstant::AdPosition_Shop_Refresh, [shop = Ref<ShopDialog>(this)] {
        // The stock is renewed before the shelves are rebuilt, since they read it from the player
        // state. It is renewed even if the dialog has gone meanwhile, in which case only the
        // rebuilding is skipped.
        ApiHelper::RefreshShop();
        if (shop) shop->Refresh();
        DialogManager::AddTipDialog("已补满货物");
    });
}

}  // namespace gf
