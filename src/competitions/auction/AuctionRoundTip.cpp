/*
 * Shows the coming lot's picture, name, opening price and list price, then waits for the player's
 * click. Start reads the lot by its index; ButtonClick runs the caller's callback and closes the
 * dialog.
 */
#include "competitions/auction/AuctionRoundTip.h"

#include "competitions/auction/AuctionLot.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "model/run/RunningManager.h"
#include "village/guide/GuideManager.h"

namespace gf {

void AuctionRoundTip::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCockIcon, mCockStatueIcon, mCockName, mRoundIndex, mRoundIndexSprites, mStartPrice, mDealPrice);
    GF_HANDLER(fields, ButtonClick);
}

void AuctionRoundTip::Start() {
    const int roundIndex = GetParameter<int>("roundIndex");
    const AuctionItem& lot = RunningManager::Instance->mAuctionItems.at(roundIndex);
    mRoundIndex->SetSprite(mRoundIndexSprites.at(roundIndex));
    // Goes through SpeciesOf because the id of the player's own rooster is not a species.
    AuctionLot::Show(lot.type, AuctionLot::SpeciesOf(lot), *mCockIcon, *mCockStatueIcon, mCockName);
    mStartPrice->SetText(AuctionLot::OpeningPrice(lot));
    mDealPrice->SetText(lot.price);
    if (lot.type == AuctionType::Statue) GuideManager::TriggerCommand(GuideCommand::AuctionStatue);
}

void AuctionRoundTip::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    // The callback is optional, and runs while the dialog is still open.
    if (const auto callback = GetParameter<std::function<void()>>("callBack")) callback();
    Close();
}

}  // namespace gf
