/*
 * Shows one playable card and reports its clicks to the owner through two callbacks. InitCard must
 * run first, as it supplies the id, picture and callbacks that the other methods use.
 */
#include "competitions/auction/AuctionCard.h"

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "tables/auction/StaticAuctionCard.h"

namespace gf {

void AuctionCard::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mCardIcon, mCardIconSprites, mButton, mCardName, mCardDes);
    GF_HANDLER(fields, ButtonClick, "select", "use", "hide");
}

void AuctionCard::InitCard(int id, Callback onSelect, Callback onUse) {
    mCardId = id;
    mSelectCallBack = std::move(onSelect);
    mUseCallBack = std::move(onUse);
    // Ids start at 1 and the sprites at 0, so card 3 takes sprite 2. An id of 0 or one past the
    // list makes at() throw.
    mCardIcon->SetSprite(mCardIconSprites.at(id - 1));
    ShowPanel(false);
    if (const auto* card = StaticDataInterface::AuctionCard.GetAuctionCard(id)) {
        mCardName->SetText(card->Name);
        mCardDes->SetText(card->Description);
    }
}

void AuctionCard::SelectCard(int cardID) {
    ShowPanel(cardID == mCardId);
}

void AuctionCard::HideButton() {
    // Only the button goes, not its parent panel, so a spent card can still be opened and read.
    mButton->SetActive(false);
    mCardIcon->SetColor(Color::FromRgb(0x7f7f7f));
}

void AuctionCard::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "select") mSelectCallBack(mCardId);
    if (button == "use") mUseCallBack(mCardId);
    // "select" leaves the panel to the owner, who can pass the id to SelectCard on every card so
    // that one opens and the rest close.
    if (button == "use" || button == "hide") ShowPanel(false);
}

void AuctionCard::ShowPanel(bool isShow) {
    mButton->Parent()->SetActive(isShow);
}

}  // namespace gf
