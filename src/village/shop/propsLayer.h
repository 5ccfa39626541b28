#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace gf {

class Image;
class ShopItem;
class Text;

// One shelf of the shop. Set Layer and IsUnlock before it starts.
class propsLayer : public Component {
public:
    static constexpr int kOffers = 4;

    void Describe(Fields& fields) override;

    // Opens the details of the offer on that node.
    void ItemClickEvent(Node& offer);

    int Layer = 1;  // From 1.
    bool IsUnlock = false;

protected:
    void Start() override;

private:
    void ShowOffers();
    void ShowLock();

    Ref<ShopItem> mShopItem;  // The template of an offer.
    Ref<Node> LayerBG;        // Its children 1 to 4 are the slots.
    Ref<Node> DontLock;       // The cover of a locked shelf.
    Ref<Image> BG;
    Ref<Text> tipText;
    std::vector<Ref<ShopItem>> mShopItems;
};

}  // namespace gf
