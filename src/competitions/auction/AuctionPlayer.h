#pragma once

#include <string>

#include "competitions/auction/Bidding.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"

namespace gf {

class Animator;
class Text;

// A computer bidder's seat, with a speech bubble and a paddle. Layout: UI/Auction/Parts/Bidder.
class AuctionPlayer : public Component, public Bidder {
public:
    void Describe(Fields& fields) override;

    void InitItem();
    // Readies the seat for a lot, with a newly named bidder.
    void InitPlayer(int id, int desire);

    // The bubble closes by itself. An empty text shows nothing.
    void ShowTalk(const std::string& text, int fontSize);
    void HideTalk();
    // Raises the paddle and calls out the price.
    void UpPrice(int price);

private:
    Node& Bubble() const;

    Ref<Text> mTalk;  // Its parent is the bubble.
    Ref<Text> mNamePlate;
    Ref<Animator> mFigure;

    Tween mBubbleTween;
    Vec3 mScale{1};  // The bubble's, when fully open.
};

}  // namespace gf
