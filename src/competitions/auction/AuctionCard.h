#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// One of the player's cards, with the panel that explains and plays it. Layout: UI/Auction/Parts/Card.
class AuctionCard : public Component {
public:
    using Callback = std::function<void(int cardID)>;

    void Describe(Fields& fields) override;

    void InitCard(int id, Callback onSelect, Callback onUse);
    int CardId() const { return mCardId; }
    // Opens the panel if the card is this one, and closes it otherwise.
    void SelectCard(int cardID);
    // Marks the card as spent.
    void HideButton();

    // "select", "use" or "hide".
    void ButtonClick(const std::string& button);

private:
    void ShowPanel(bool isShow);

    Ref<Image> mCardIcon;
    std::vector<Sprite> mCardIconSprites;  // By card id, from 1.
    Ref<Node> mButton;                     // Its parent is the panel.
    Ref<Text> mCardName, mCardDes;

    int mCardId = 0;
    Callback mSelectCallBack, mUseCallBack;
};

}  // namespace gf
