#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Image;
class Text;

// Presents a lot before it goes under the hammer. Constant::AuctionRoundTip.
//
//   "roundIndex"  int     the lot's place in RunningManager::mAuctionItems
//   "callBack"    void()  runs when the player is ready
class AuctionRoundTip : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void ButtonClick();

protected:
    void Start() override;

private:
    Ref<Image> mCockIcon, mCockStatueIcon;
    Ref<Text> mCockName;
    Ref<Image> mRoundIndex;
    std::vector<Sprite> mRoundIndexSprites;
    Ref<Text> mStartPrice, mDealPrice;
};

}  // namespace gf
