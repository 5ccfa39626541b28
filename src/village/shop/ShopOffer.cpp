/*
 * Joins a fixed row of the shop table with the player's own record of it, so that the shelf and
 * the details dialog arrive at the same numbers and pictures. Nothing is cached: each call reads
 * the current state.
 */
#include "village/shop/ShopOffer.h"

#include <algorithm>

#include "framework/Constant.h"
#include "model/formulas/Prices.h"
#include "model/player/UserModel.h"
#include "tables/economy/StaticProps.h"
#include "tables/economy/StaticShop.h"

namespace gf {
namespace {

// The smallest amounts that the bigger heaps of gold stand for.
constexpr int kSomeGold = 5000, kMuchGold = 10000;

// A row the player has no record of gets a default ShopItemInfo, so callers need no check for a
// missing one.
ShopItemInfo StateOf(const Static_Shop_t& entry) {
    const ShopItemInfo* state = FindValue(UserModel::Instance().mShopItemInfos, entry.ID);
    return state ? *state : ShopItemInfo();
}

}  // namespace

float ShopOffer::Discount(const Static_Shop_t& entry) {
    return StateOf(entry).discount;
}

int64_t ShopOffer::Price(const Static_Shop_t& entry, int groupCount) {
    return GameFunction::GetShopPrice(entry, groupCount);
}

int ShopOffer::PurchasesLeft(const Static_Shop_t& entry) {
    // A cap of 5 with 3 bought leaves 2. Should more be bought than the cap allows, the result
    // stays at 0, which is the value callers test for sold out.
    return std::max(entry.PurchaseCap - StateOf(entry).buyTimes, 0);
}

std::string ShopOffer::Picture(const Static_Shop_t& entry) {
    const Static_Props_t* props = StaticDataInterface::Props.GetProps(entry.propId);
    if (!props) return {};
    if (props->ID != Constant::Gold_ID) return "Props/" + props->Icon;
    // Only gold has pictures by amount: 4999 takes "_1", 5000 takes "_2" and 10000 takes "_3".
    return "Props/" + props->Icon + (entry.GroupNum < kSomeGold ? "_1" : entry.GroupNum < kMuchGold ? "_2" : "_3");
}

const char* ShopOffer::CurrencyPicture(const Static_Shop_t& entry) {
    // Any currency other than diamonds gets the gold picture.
    return entry.Currency == Constant::Diamond_ID ? "Props/img_diamond" : "Props/img_gold";
}

}  // namespace gf
