#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class Button;
class Image;
class Text;
struct Static_Shop_t;

// One offer on a shelf: its picture, amount, price, discount and whether it is sold out.
class ShopItem : public Component {
public:
    void Describe(Fields& fields) override;

    // `index` is the slot on the shelf and `ID` the row of the shop table. `callback` gets this node when it is tapped.
    void InitItem(int index, int ID, std::function<void(Node&)> callback);
    // Shows whether the offer is sold out.
    void UpdataButton();
    void ButtonClick();

    Sprite GetIcon() const;

    int mPropID = 0;
    int uID = 0;

private:
    void ShowPrice(const Static_Shop_t& entry);

    Ref<Image> mPropIcon;
    Ref<Text> mCount;
    Ref<Image> mItemBg;
    std::vector<Sprite> mItemBgSprites;  // By slot.
    Ref<Node> mPriceRoot;
    Ref<Image> pricerootimage;  // The currency.
    Ref<Text> priceroottext;
    Ref<Text> priceroottext_Yuan;  // The price before the discount.
    Ref<Node> mNoneRoot;           // Sold out.
    Ref<Button> mButton;
    Sprite YiZhe, WuZhe, BaZhe;  // The badges of a tenth, a half and eight tenths of the price.
    Ref<Node> Discount_Obj, Discount_text;
    Ref<Image> Discount;
    std::function<void(Node&)> mCallBack;
};

}  // namespace gf
