/*
 * Draws one shop row in a slot of a shelf and passes taps on to its owner. InitItem sets the parts
 * that stay fixed and calls ShowPrice and UpdataButton for the rest. UpdataButton can be called
 * again by itself, as ItemDetailsDialog does on its exit, because it finds the row through the
 * stored uID.
 */
#include "village/shop/ShopItem.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/data/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "tables/economy/StaticShop.h"
#include "village/shop/ShopOffer.h"
#include "widgets/Display.h"

namespace gf {

void ShopItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mPropIcon, mCount, mItemBg, mItemBgSprites, mPriceRoot, pricerootimage, priceroottext,
              priceroottext_Yuan, mNoneRoot, mButton, YiZhe, WuZhe, BaZhe, Discount_Obj, Discount_text, Discount);
    GF_HANDLER(fields, ButtonClick);
}

void ShopItem::InitItem(int index, int ID, std::function<void(Node&)> callback) {
    uID = ID;
    const Static_Shop_t* entry = StaticDataInterface::Shop.GetShopProps(ID);
    // An ID without a row leaves the layout's look and sets no callback, so a tap then only makes
    // the click sound.
    if (!entry) return;
    mCallBack = std::move(callback);
    mPropID = entry->propId;

    // `index` must have a background in mItemBgSprites, as at() throws otherwise.
    mItemBg->SetSprite(mItemBgSprites.at(index));
    mCount->SetText(entry->GroupNum);
    Display::ShowPicture(ShopOffer::Picture(*entry), mPropIcon);
    Display::ShowPicture(ShopOffer::CurrencyPicture(*entry), pricerootimage);
    ShowPrice(*entry);
    UpdataButton();
}

void ShopItem::ShowPrice(const Static_Shop_t& entry) {
    const float discount = ShopOffer::Discount(entry);
    const bool isDiscounted = discount < 1;
    Discount_Obj->SetActive(isDiscounted);
    Discount_text->SetActive(isDiscounted);
    priceroottext->SetText(ShopOffer::Price(entry));
    // The full price and the badge are of use only beside a discount, so without one they are left
    // untouched.
    if (!isDiscounted) return;
    priceroottext_Yuan->SetText(entry.Price);
    // The limits run upward, so the first that fits wins: 0.1 gives YiZhe, 0.3 and 0.5 give WuZhe,
    // and 0.8 gives BaZhe, as does anything else below 1.
    Discount->SetSprite(discount <= 0.1f ? YiZhe : discount <= 0.5f ? WuZhe : BaZhe);
    // The size is taken from the sprite just set, so this has to follow SetSprite.
    Discount->SetNativeSize();
}

// Price and sold-out mark exclude each other, and a sold-out offer cannot be tapped. A missing row
// counts as not sold out.
void ShopItem::UpdataButton() {
    const Static_Shop_t* entry = StaticDataInterface::Shop.GetShopProps(uID);
    const bool isSoldOut = entry && ShopOffer::PurchasesLeft(*entry) == 0;
    mNoneRoot->SetActive(isSoldOut);
    mPriceRoot->SetActive(!isSoldOut);
    mButton->SetInteractable(!isSoldOut);
}

void ShopItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    if (mCallBack) mCallBack(GetNode());
}

Sprite ShopItem::GetIcon() const {
    return mPropIcon->GetSprite();
}

}  // namespace gf
