#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/core/CustomBehaviour.h"

namespace gf {

class Image;
class Text;

// The auctioneer: his face, speech bubble and gavel, and the price board.
class AuctionGuidePlayer : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    // The welcome speech; `callback` runs when it is over.
    void ShowOping(std::function<void()> callback);
    void SetPrice(int price);
    void ShowTalk(const std::string& text);
    // Announces a bid.
    void ShowTalk(const std::string& name, int price);

private:
    enum Face { kIdleFace, kTalkingFace };

    void Update() override;

    Ref<Node> mTalkBg;
    Ref<Text> mOpingTalk;
    Ref<Image> mFace;
    std::vector<Sprite> mFaceSprites;  // By Face.
    Ref<Text> mPrice;

    float mTalkDownTime = 0;
};

}  // namespace gf
