/*
 * Draws the card of one statue and turns a statue ID into an auction lot. Init fills the card from
 * the species row and the player's holdings; a click moves the highlight among the cards and then
 * passes the ID to the owner's callback. AsLot needs no card, so the statue dialog can call it
 * with just the selected ID.
 */
#include "village/gallery/Statue.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/Prices.h"
#include "model/player/UserModel.h"
#include "model/records/AuctionItem.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/Display.h"

namespace gf {

AuctionItem Statue::AsLot(int64_t statueID) {
    AuctionItem lot;
    lot.id = statueID;
    lot.type = AuctionType::Statue;
    lot.count = 1;
    lot.isSelf = true;
    // The price is computed from the lot itself, so the fields above must be set first.
    lot.price = GameFunction::GetAuctionDealPrice(lot);
    return lot;
}

void Statue::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, CountText, BGLight, Icon, group, Money, mCount);
    GF_HANDLER(fields, ButtonClick);
}

void Statue::Init(const Static_Cock_t& cock, std::function<void(int)> callback) {
    const UserModel& user = UserModel::Instance();
    MyStatue = std::move(callback);
    StatueID = cock.ID;
    Num = user.GetStatueCount(StatueID);

    // A statue that has no entry in the player's holdings is drawn at half opacity.
    group->SetAlpha(user.mCockStatues.contains(StatueID) ? 1.0f : 0.5f);
    Display::ShowPicture("CockStatue/" + cock.StatueImage + "_0", Icon);
    Money->SetText(AsLot(StatueID).price);
    CountText->SetActive(Num > 1);
    mCount->SetText(Num);
}

void Statue::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    for (const Ref<Statue>& card : GetNode().Parent()->GetComponentsInChildren<Statue>())
        card->BGLight->SetActive(card->StatueID == StatueID);
    if (MyStatue) MyStatue(StatueID);
}

}  // namespace gf
