/*
 * Lets the player pick an item to consign, shows its prices and starts the auction with or without
 * it. The choice comes back from the type dialog into SetItemInfo, which keeps it in mItem.
 * Starting passes that optional item to ApiHelper, and success replaces this dialog and the house
 * selection with the auction itself.
 */
#include "competitions/auction/AuctionAddCockDialog.h"

#include "competitions/auction/AuctionLot.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/records/AuctionItem.h"
#include "model/rules/AuctionRules.h"

namespace gf {

void AuctionAddCockDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCockIcon, mCockStatueIcon, mStartPrice, mDealPrice);
    GF_HANDLER(fields, ButtonClick, "addCock", "cockstart", "close");
    GF_WORDS_HANDLER(fields, StartGuideEvent, GuideStarts().Words());
}

void AuctionAddCockDialog::Start() {
    mStartPrice->SetText(0);
    mDealPrice->SetText(0);
    // Black marks the empty slot; SetItemInfo turns the icon white again once there is something
    // to show.
    mCockIcon->SetColor(kBlack);
    mCockStatueIcon->SetActive(false);
}

void AuctionAddCockDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "addCock") ChooseItem();
    if (button == "cockstart") AskToStart();
    if (button == "close") Close();
}

const WordActions<AuctionAddCockDialog>& AuctionAddCockDialog::GuideStarts() {
    // The same table supplies the words declared in Describe and the actions run by
    // StartGuideEvent, so a step added here is known to both.
    static const WordActions<AuctionAddCockDialog> steps{
        {{"guide1605"}, [](AuctionAddCockDialog& self) { self.mIsHasGuide = true; }},
    };
    return steps;
}

void AuctionAddCockDialog::StartGuideEvent(const std::string& step) {
    GuideStarts().Run(*this, step);
}

void AuctionAddCockDialog::SetItemInfo(const AuctionItem& item) {
    // An item of type None changes nothing, so an earlier choice and its prices stay.
    if (item.type == AuctionType::None) return;
    mItem = item;
    AuctionLot::Show(item.type, AuctionLot::SpeciesOf(item), *mCockIcon, *mCockStatueIcon);
    mCockIcon->SetColor(kWhite);
    mStartPrice->SetText(AuctionLot::OpeningPrice(item));
    mDealPrice->SetText(item.price);
}

void AuctionAddCockDialog::ChooseItem() {
    DialogManager::Instance->CreateDialog(
        Constant::AuctionTypeDialog,
        {{"tittle", "Auction"}, {"Auction", WhileAlive(this, [this](const AuctionItem& item) { SetItemInfo(item); })}});
}

void AuctionAddCockDialog::AskToStart() {
    // The question is only for a player with nothing consigned. The tutorial skips it, so its
    // script is not interrupted by a popup.
    if (mItem || mIsHasGuide) return StartAuction();
    DialogManager::AddPopDialog("您还没有选择自己寄拍的斗鸡，是否直接开始？",
                                WhileAlive(this, [this] { StartAuction(); }), [] {});
}

void AuctionAddCockDialog::StartAuction() {
    const int auctionID = GetParameter<int>("auctionID");
    ApiHelper::StartAuction(auctionID, mItem, mIsHasGuide, [&](int code) {
        // On any other result the dialog stays open with mItem intact, and the player can change
        // the choice or try again.
        if (code != ResultCode::Done) return;
        DialogManager& dialogs = *DialogManager::Instance;
        dialogs.CreateDialog(Constant::AuctionDialog, {{"auctionID", auctionID}});
        Close();
        dialogs.DestroyDialog(dialogs.FindDialog(Constant::AuctionSelectDialog));
    });
}

}  // namespace gf
