/*
 * Offers a bonus and waits for the player's answer. Start shows the panel that belongs to the
 * offer; confirming runs the caller's callback and closes, either at once or by way of a video,
 * and declining runs the other callback and closes.
 */
#include "village/ads/AdsTipDialog.h"

#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/EventWindows.h"

namespace gf {

void AdsTipDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mTrainRoot, mMatingRoot, mCatchRoot, mAddFightPowerRoot, mCatchModle1Root, mAuctionRoot);
    GF_HANDLER(fields, ButtonClick, "confirm", "cancle");
}

void AdsTipDialog::Start() {
    const auto offer = GetParameter<std::string>("tittleName");
    // Each root is set both ways, so the layout's own state does not matter, and an offer that
    // matches none of the constants hides all six.
    mTrainRoot->SetActive(offer == Constant::Train_Add_Exp_Ads);
    mMatingRoot->SetActive(offer == Constant::Mating_Add_Speed_Ads);
    mCatchRoot->SetActive(offer == Constant::Catch_Gold_Egg_Ads);
    mAddFightPowerRoot->SetActive(offer == Constant::Up_FightPower_Ads);
    mCatchModle1Root->SetActive(offer == Constant::Catch_Modle_1_Ads);
    mAuctionRoot->SetActive(offer == Constant::Auction_Recover_Losses);
}

void AdsTipDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "confirm") ConfirmCallBack();
    if (button == "cancle") CancleCallBack();
}

void AdsTipDialog::ConfirmCallBack() {
    // The callback is fetched now and kept in the closure, so it can still run if the dialog has
    // gone by the end of the video; the check on self then skips only the closing.
    const auto grant = [self = Ref<BaseDialog>(this), confirm = GetParameter<std::function<void()>>("confirm")] {
        if (confirm) confirm();
        if (self) self->Close();
    };
    const auto placement = GetParameter<std::string>("adPosition");
    if (placement.empty()) return grant();
    GameFunction::ShowRewardAd(placement, grant);
}

void AdsTipDialog::CancleCallBack() {
    if (const auto cancel = GetParameter<std::function<void()>>("cancel")) cancel();
    Close();
}

}  // namespace gf
