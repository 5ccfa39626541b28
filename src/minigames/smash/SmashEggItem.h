#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace gf {

class Animator;
class Image;
class OpacityGroup;
class Text;

// An item with its count, or a rooster. Tier 1 is the best.
struct SmashEggReward {
    int level = 0;
    int propsID = 0;
    int propsNumber = 0;
    int cockID = 0;
};

// One of the six eggs of SmashEggDialog.
class SmashEggItem : public Component {
public:
    using Callback = std::function<void(int index, int price)>;

    void Describe(Fields& fields) override;

    void InitItem(int index, Callback clickCb, Callback brokenCB);
    // The prize that the opening show displays.
    void InitReward(const SmashEggReward& reward);
    // The prize that was won, to rise out of the shell.
    void SetReward(const SmashEggReward& reward);
    const SmashEggReward& Reward() const { return mReward; }
    // Closes the shell over the prize.
    void HideReward(float seconds);
    // In diamonds.
    void RefreshPrice(int price);

    void PlayIdle();
    void Break();

    bool mIsTouch = false;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    int GetPrice() const { return mPrice; }

private:
    void ButtonClick();
    // A smashed egg and a free one wear no price tag.
    void SetPrice();
    void ShowReward();
    void FadePrize(float alpha, float seconds);

    Ref<Animator> mAnimCtrl;
    Ref<OpacityGroup> mBody;
    Ref<Text> mPriceText;  // Inside the price tag.
    Ref<Image> mShowReward, mPropsIcon, mCockIcon;

    SmashEggReward mReward;
    int mIndex = 0;
    int mPrice = 0;
    Callback mClickCb, mBrokenCb;
};

}  // namespace gf
