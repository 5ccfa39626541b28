#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace gf {

class Image;
class OpacityGroup;
class Text;
struct AuctionItem;
struct Static_Cock_t;

// The card of one species' statue: how many the player owns and what one fetches at auction.
class Statue : public Component {
public:
    // One of the player's own statues as an auction lot, with its price.
    static AuctionItem AsLot(int64_t statueID);

    void Describe(Fields& fields) override;

    void Init(const Static_Cock_t& cock, std::function<void(int statueID)> callback);
    // Makes this the one selected card of its grid.
    void ButtonClick();

private:
    Ref<Node> CountText, BGLight;
    Ref<Image> Icon;
    Ref<OpacityGroup> group;
    Ref<Text> Money, mCount;
    int Num = 0;
    int StatueID = 0;
    std::function<void(int)> MyStatue;
};

}  // namespace gf
