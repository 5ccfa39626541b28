/*
 * Shows one shop offer and buys from it. Init looks up the table rows and fills in what stays
 * fixed, then ShowOffer derives the price, the purchases left and how many are affordable, and
 * ShowButtons puts these on the buttons. The same path runs again when a video has paid out, while
 * a purchase repeats only ShowOffer. Buying therefore always works with the counts that were last
 * shown.
 */
#include "village/items/ItemDetailsDialog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/rules/ShopRules.h"
#include "tables/economy/StaticProps.h"
#include "tables/economy/StaticShop.h"
#include "village/shop/ShopItem.h"
#include "village/shop/ShopOffer.h"
#include "widgets/Display.h"
#include "widgets/PropsWidget.h"

namespace gf {

namespace {

constexpr Color kAffordableColor = Color::FromRgb(0x6c3821);

}  // namespace

void ItemDetailsDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, Itemimage, Currencyimage, Currencyimage2, Currencyimage3, ItemName, ItemCount, Descriotion,
              ItemPurchaseCap, PriceText);
    GF_FIELDS(fields, BuyOneText, BuyComplexText, BuyComplexText2, BuyOneButton, BuyComplexButton, SellOutImage,
              Discount_obj, Discount_text);
    GF_HANDLER(fields, ButtonClick, "Exit", "BuyOne", "BuyComplex");
}

void ItemDetailsDialog::Start() {
    // Init is repeated with its own last arguments, so a balance raised by a video shows at once
    // in the price colours and the bulk quantity.
    Subscribe(Constant::MSG_NOTIFY_REFRESH_AD, [this] { Init(UID, ItemId, mSprite); });
}

void ItemDetailsDialog::Init(int uID, int propsID, Sprite sprite) {
    UID = uID;
    ItemId = propsID;
    mSprite = sprite;
    propsData = StaticDataInterface::Shop.GetShopProps(uID);
    const Static_Props_t* props = StaticDataInterface::Props.GetProps(propsID);
    // ShowOffer and ShowButtons dereference propsData without a check, so they may only be reached
    // once both rows were found.
    if (!propsData || !props) return;

    ItemName->SetText(fmt::format("{} X {}", props->Name, propsData->GroupNum));
    ItemCount->SetText(propsData->GroupNum);
    Descriotion->SetText(Display::DescribeProps(*props));
    EngineHelper::UpdateSprite(ShopOffer::Picture(*propsData), Itemimage);
    for (const Ref<Image>& image : {Currencyimage, Currencyimage2, Currencyimage3})
        EngineHelper::UpdateSprite(ShopOffer::CurrencyPicture(*propsData), image);
    ShowOffer();
}

void ItemDetailsDialog::ShowOffer() {
    price = ShopOffer::Price(*propsData);
    actualCanbuyCount = ShopOffer::PurchasesLeft(*propsData);
    const int64_t balance = Display::HeldAmount(propsData->Currency);
    // With a balance of 250, a price of 100 and 5 purchases left, this gives 2. A price of 0 skips
    // the division and allows all that are left. The minimum is taken in 64 bits, and cannot
    // exceed the int count, so the cast loses nothing.
    CanbuyCount =
        price > 0 ? static_cast<int>(std::min<int64_t>(balance / price, actualCanbuyCount)) : actualCanbuyCount;

    // The full price in Discount_text is written in any case, but matters only while this object
    // is active.
    Discount_obj->SetActive(ShopOffer::Discount(*propsData) != 1);
    Discount_text->SetText(propsData->Price);
    PriceText->SetText(price);
    ItemPurchaseCap->SetText(fmt::format("{}/{}", actualCanbuyCount, propsData->PurchaseCap));
    ShowButtons(balance >= price);
}

// A short balance only recolours the prices. The buttons stay active and vanish only when no
// purchases are left.
void ItemDetailsDialog::ShowButtons(bool canAffordOne) {
    BuyOneText->SetText(price);
    // The bulk price is asked for the whole quantity, not multiplied here, so it goes through the
    // same price rule as a single purchase.
    BuyComplexText->SetText(ShopOffer::Price(*propsData, BulkQuantity()));
    BuyComplexText2->SetText(BulkQuantity());
    for (const Ref<Text>& label : {BuyOneText, BuyComplexText})
        label->SetColor(canAffordOne ? kAffordableColor : PropsWidget::kShortColor);

    const bool isSoldOut = actualCanbuyCount == 0;
    BuyOneButton->SetActive(!isSoldOut);
    BuyComplexButton->SetActive(!isSoldOut);
    SellOutImage->SetActive(isSoldOut);
}

void ItemDetailsDialog::ButtonClick(const std::string& param) {
    AudioManager::PlayDefaultClickSound();
    if (param == "Exit") {
        // Purchases made here may have sold the offer out, so the shelf item that opened the
        // dialog checks its state again before the dialog goes.
        if (Partent) Partent->GetComponent<ShopItem>()->UpdataButton();
        Close();
    } else if (param == "BuyOne") {
        Buy(1);
    } else if (param == "BuyComplex") {
        Buy(BulkQuantity());
    }
}

// Only a used-up purchase limit is caught here. Whether the player can pay is left to BuyProps,
// and any result but Done leaves the dialog as it was.
void ItemDetailsDialog::Buy(int quantity) {
    Log::Debug("选中了:{}", ItemId);
    if (actualCanbuyCount == 0) return DialogManager::AddTipDialog("已达购买上限");
    ApiHelper::BuyProps(UID, quantity, [this](int code) {
        if (code != ResultCode::Done) return;
        DialogManager::AddTipDialog("购买成功");
        // Brings the price, the limit and the bulk quantity up to date, so the next tap starts
        // from the new balance.
        ShowOffer();
    });
}

}  // namespace gf
