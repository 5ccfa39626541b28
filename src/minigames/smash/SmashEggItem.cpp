/*
 * Shows one egg with its prize, price tag and clips, and reports to its owner through two
 * callbacks. A press passes the index and price to the click callback; the owner then sets the won
 * prize and calls Break, and the end of the "broken" clip fires the second callback. The prize
 * fades in on a timer of its own.
 */
#include "minigames/smash/SmashEggItem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "model/records/Records.h"
#include "model/records/RewardInfo.h"
#include "tables/economy/StaticProps.h"
#include "widgets/CockCard.h"

namespace gf {
namespace {

constexpr float kCockRise = 100, kPropsRise = 110;
constexpr float kBreakToPrize = 0.5f, kPrizeFade = 0.3f;

void Raise(const Image& image, float by) {
    image.GetNode().SetLocalPosition(image.GetNode().LocalPosition() + Vec3(0, by, 0));
}

}  // namespace

void SmashEggItem::Describe(Fields& fields) {
    GF_FIELDS(fields, mAnimCtrl, mBody, mPriceText, mShowReward, mPropsIcon, mCockIcon);
    GF_HANDLER(fields, ButtonClick);
}

void SmashEggItem::InitItem(int index, Callback clickCb, Callback brokenCB) {
    // Idle clips end here too, so the name is checked. Each call adds a handler, so InitItem
    // should run once per egg, or one break would be reported twice.
    mAnimCtrl->Completed().Add([this](const std::string& clip) {
        if (clip == "broken") mBrokenCb(mIndex, mPrice);
    });
    mIndex = index;
    mIsTouch = false;
    mClickCb = std::move(clickCb);
    mBrokenCb = std::move(brokenCB);
    RefreshPrice(0);
}

void SmashEggItem::InitReward(const SmashEggReward& reward) {
    // Cleared first, so an unknown item leaves an empty prize that pays nothing.
    mReward = {};
    if (reward.cockID > 0) {
        GameFunction::SetCockInfo(reward.cockID, nullptr, mCockIcon);
    } else if (const auto* props = StaticDataInterface::Props.GetProps(reward.propsID)) {
        // Gold and diamonds use the icon whose name ends in "_1".
        const bool isMoney = props->ID == Constant::Gold_ID || props->ID == Constant::Diamond_ID;
        EngineHelper::UpdateSprite("Props/" + props->Icon + (isMoney ? "_1" : ""), mPropsIcon);
        mPropsIcon->SetNativeSize();
    } else {
        return Log::Error("道具id不存在：{0}", reward.propsID);
    }
    mReward = reward;
    mCockIcon->SetActive(reward.cockID > 0);
    mPropsIcon->SetActive(reward.cockID <= 0);
}

void SmashEggItem::SetReward(const SmashEggReward& reward) {
    // These shifts add up, so this should run once per egg. The prize has been faded out by
    // HideReward, so the jump is not seen.
    Raise(*mCockIcon, kCockRise);
    Raise(*mPropsIcon, kPropsRise);
    Raise(*mShowReward, kCockRise);
    InitReward(reward);
}

void SmashEggItem::HideReward(float seconds) {
    Tween::Fade(mBody, 1, seconds);
    FadePrize(0, seconds);
}

void SmashEggItem::RefreshPrice(int price) {
    mPrice = price;
    SetPrice();
}

void SmashEggItem::SetPrice() {
    mPriceText->SetText(mPrice);
    // Setting mIsTouch alone does not hide the tag; the next RefreshPrice does.
    mPriceText->GetNode().Parent()->SetActive(!mIsTouch && mPrice > 0);
}

void SmashEggItem::PlayIdle() {
    mAnimCtrl->Play(Random::Cosmetic().Range(0, 100) <= 50 ? "idle2" : "idle1");
}

void SmashEggItem::Break() {
    mAnimCtrl->Play("broken");
    // This timer only reveals the prize. Payment waits for the end of the clip.
    CallAfter(kBreakToPrize, [this] { ShowReward(); });
}

void SmashEggItem::ButtonClick() {
    if (!mIsTouch) mClickCb(mIndex, mPrice);
}

void SmashEggItem::ShowReward() {
    FadePrize(1, kPrizeFade);
    // An item just fades in, while a rooster also gets the reward dialog.
    if (mReward.cockID <= 0) return;
    DialogManager::Instance->CreateDialog(Constant::ReceiveRewardDialog,
                                          {{"rewardInfo", RewardInfo{.cockIDs = {mReward.cockID}}}});
}

void SmashEggItem::FadePrize(float alpha, float seconds) {
    // Fades both icons, whichever of them is active.
    for (Image* image : {mShowReward, mPropsIcon, mCockIcon}) Tween::Fade(image, alpha, seconds);
}

}  // namespace gf
