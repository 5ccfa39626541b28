#pragma once

#include <cstdint>

#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Image;
class Text;
struct Static_Shop_t;

// One offer of the shop, with buttons to buy one or as many as the player can afford. Constant::ItemDetailsDialog.
// It takes no parameters: the opener sets `Partent` and calls Init.
class ItemDetailsDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // `uID` is the shop row and `sprite` the picture on its shelf.
    void Init(int uID, int propsID, Sprite sprite);
    void ButtonClick(const std::string& param);

    // The node of the ShopItem that opened the dialog.
    Ref<Node> Partent;

protected:
    void Start() override;

private:
    // Works the price and the counts out afresh from the player state.
    void ShowOffer();
    void ShowButtons(bool canAffordOne);
    // What the bulk button reads and buys. With nothing affordable it reads one purchase, and buys one: buying every
    // purchase left instead would charge gold earned since the offer was last worked out for more than it reads.
    int BulkQuantity() const { return CanbuyCount > 0 ? CanbuyCount : 1; }
    void Buy(int quantity);

    Ref<Image> Itemimage, Currencyimage, Currencyimage2, Currencyimage3;
    Ref<Text> ItemName, ItemCount, Descriotion, ItemPurchaseCap, PriceText;
    Ref<Text> BuyOneText, BuyComplexText;  // The prices on the buttons.
    Ref<Text> BuyComplexText2;             // The bulk quantity.
    Ref<Node> BuyOneButton, BuyComplexButton, SellOutImage, Discount_obj;
    Ref<Text> Discount_text;  // The full price.

    const Static_Shop_t* propsData = nullptr;
    int UID = 0, ItemId = 0;
    Sprite mSprite;
    int64_t price = 0;          // Of one purchase, after the discount.
    int actualCanbuyCount = 0;  // Purchases left today.
    int CanbuyCount = 0;        // Those of them that the player can pay for.
};

}  // namespace gf
