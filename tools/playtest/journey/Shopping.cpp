// What the journey's player buys.
#include <fmt/core.h>

#include "framework/Constant.h"
#include "model/formulas/Eligibility.h"
#include "model/records/PropsAmount.h"
#include "playtest/journey/Errands.h"
#include "playtest/journey/Plans.h"
#include "playtest/journey/Visitor.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"
#include "village/shop/ShopOffer.h"

namespace gf {
namespace {

using Plans::Player;

// Diamonds go into nests and training slots first.
constexpr int kDiamondsPutBy = 150;

// Shelves map onto consecutive module types counted from 1, so layer 1 gives Shop1 and layer 3 the
// type two after it.
OpenModuleType ShelfOf(const Static_Shop_t& offer) {
    return static_cast<OpenModuleType>(Code(OpenModuleType::Shop1) + offer.Layer - 1);
}

// The first recipe entry with this id decides. Once the player holds the amount it asks for, or no
// mecha is wanted, the part is no longer missing.
bool IsMissingPart(int propsID) {
    for (const PropsAmount& part : ParsePropsAmounts(Plans::MechaRecipe().PropId, Plans::MechaRecipe().PropCount)) {
        if (part.id == propsID) return Plans::WantsMecha() && Player().GetPropsCount(propsID) < part.count;
    }
    return false;
}

// An offer with no purchase record counts as bought 0 times, so the first purchase shows as a
// change from 0 to 1.
int64_t BuyTimes(const Static_Shop_t& offer) {
    const ShopItemInfo* bought = FindValue(Player().mShopItemInfos, offer.ID);
    return bought ? bought->buyTimes : 0;
}

// Shop also uses this as the loop condition of its purchases, so it reads the player afresh on
// each call. The hard limits come first: open shelf, purchases left, enough money.
bool IsWanted(const Static_Shop_t& offer, const Visitor& visitor) {
    if (!GameFunction::IsModuleOpen(ShelfOf(offer)) || ShopOffer::PurchasesLeft(offer) <= 0) return false;
    const int64_t price = ShopOffer::Price(offer);
    const bool isForGold = offer.Currency == Constant::Gold_ID;
    if (price > (isForGold ? Player().mGold : Player().mDiamond)) return false;
    // A new shelf is tried at once.
    if (!visitor.diary.usedModules.contains(ShelfOf(offer)) || Plans::QuestFor(TaskType::ShopBuyOnce)) return true;

    // Spare may be negative, and then nothing with a price above 0 passes the tests against it.
    // With 200 diamonds 50 are spare, so a CockProperty offer at 12 passes, since 48 fits, while
    // one at 13 needs 52 and fails.
    const int64_t spare = isForGold ? Plans::SpareGold() : Player().mDiamond - kDiamondsPutBy;
    switch (static_cast<PropsType>(StaticDataInterface::Props.GetProps(offer.propId)->Type)) {
        case PropsType::Building:
        case PropsType::RandomBuilding: return price <= spare;
        case PropsType::CockProperty:
        case PropsType::CockUpLevel: return 4 * price <= spare;
        case PropsType::CockExp: return offer.Layer > 1 && 4 * price <= spare;
        // Mecha parts ignore the spare sum and need only the full price in hand.
        case PropsType::ComboCock: return IsMissingPart(offer.propId);
        default: return false;
    }
}

}  // namespace

void Errands::Shop(Visitor& visitor) {
    const std::vector<Static_Shop_t>& offers = StaticDataInterface::Shop.GetAllData();
    for (size_t place = 0; place < offers.size(); ++place) {
        const Static_Shop_t& offer = offers[place];
        if (!IsWanted(offer, visitor)) continue;
        if (!Visitor::Sees("ShopDialog")) visitor.Tap("BuildShop");
        // The item is addressed by its position in the whole table, which is why unwanted offers
        // are skipped without renumbering.
        visitor.Tap(fmt::format("ShopItem[{}]", place));
        visitor.Repeat(
            "a purchase", "the times bought", [&] { return IsWanted(offer, visitor); }, [&] { return BuyTimes(offer); },
            [&] {
                visitor.Tap("@BuyOne");
                // From here on the shelf is no longer new, so a second purchase must pass the
                // stricter tests on spare money, unless a quest asks for it.
                visitor.diary.usedModules.insert(ShelfOf(offer));
                ++visitor.diary.deeds[TaskType::ShopBuyOnce];
            });
        visitor.Tap("ItemDetailsDialog > @Exit");
    }
}

}  // namespace gf
