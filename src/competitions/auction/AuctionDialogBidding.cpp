// Bids, the hammer's count and the player's cards.

#include <fmt/format.h>

#include "competitions/auction/AuctionCard.h"
#include "competitions/auction/AuctionDialog.h"
#include "competitions/auction/AuctionGuidePlayer.h"
#include "competitions/auction/AuctionLot.h"
#include "competitions/auction/AuctionPlayer.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/RandomHelper.h"
#include "model/player/UserModel.h"
#include "tables/auction/StaticAuctionCard.h"
#include "tables/auction/StaticAuctionCardTip.h"

namespace gf {
namespace {

// The words spoken when the hammer's count stands at `tick`, as read before CountHammer adds one.
struct HammerCall {
    int tick;
    const char* words;
};
// A bid sets the count back to 0, so the tick right after it says nothing and the first call comes
// one tick later. The even ticks between calls leave the last words showing.
constexpr HammerCall kHammerCalls[] = {{1, "第一次"}, {3, "第二次"}, {5, "第三次"}};

// Must stay longer than the flight in FlyCard, which takes two fades of 0.5 s, 1 s in all. The
// next card can then be played only once the icon is back at its start.
constexpr float kCardPauseSeconds = 1.5f;
constexpr float kCardFadeSeconds = 0.5f, kCardRise = 800;

}  // namespace

// Keeps the order of mAcutionPlayer, so a seat number that comes back from Bidding can index that
// list directly.
Bidding::Seats AuctionDialog::Seats() const {
    Bidding::Seats seats;
    for (AuctionPlayer* seat : mAcutionPlayer) seats.push_back(seat);
    return seats;
}

// Takes kPlayer or a seat index. Callers rule out kNobody first, as Tick does before it lets the
// hammer count.
std::string AuctionDialog::NameOf(int bidder) const {
    return bidder == Bidding::kPlayer ? "自己" : mAcutionPlayer.at(bidder)->Name;
}

// Outside Playing neither bids nor the count move, so a pause for a card resumes at the same
// count. With no bidder yet the hammer does not count at all, and the lot waits for a first bid.
void AuctionDialog::Tick() {
    if (mIsHasGuide || mProgress != AuctionProgress::Playing) return;
    if (mIsUpPrice) PlanComputerBid();
    if (mCurPlayerID != Bidding::kNobody) CountHammer();
}

// mIsUpPrice is true while no computer bid is pending, which keeps them to one at a time. When
// Decide returns nothing the flag stays true, and the next tick asks again.
void AuctionDialog::PlanComputerBid() {
    const auto bid = Bidding::Decide(Seats(), mCurPlayerID);
    if (!bid) return;
    mIsUpPrice = false;
    // The hammer may fall while the bidder makes up their mind; the next lot was not what they wanted.
    CallAfter(bid->delay, [this, seat = bid->seat, round = mRoundIndex] {
        // Reset before the check, so that a bid dropped because of a pause or a new lot still lets
        // the next one be planned.
        mIsUpPrice = true;
        if (mProgress == AuctionProgress::Playing && mRoundIndex == round) UpPrice(seat);
    });
}

void AuctionDialog::CountHammer() {
    const int tick = mCurAuctionTime++;
    // Tested for equality, so one count starts one sale. Skip relies on this when it sets the
    // count past the mark.
    if (tick == kTickOfSale) StartRoutine(Sell());
    for (const HammerCall& call : kHammerCalls) {
        if (call.tick != tick) continue;
        mAuctionGuidePlayer->ShowTalk(fmt::format("<color=red>{}</color>   {}", NameOf(mCurPlayerID), call.words));
    }
}

// Only checks that the player can afford the raised price; gold is taken in Settle. With a list
// price of 1000 the step is 200, so at a current price of 400 the player needs 600.
void AuctionDialog::BidForPlayer() {
    if (mProgress != AuctionProgress::Playing) return;
    if (IsPlayerLeading()) return DialogManager::AddTipDialog("请等待别人出价吧");
    if (UserModel::Instance().mGold >= mCurPrice + AuctionLot::BidStep(Lot())) return UpPrice(Bidding::kPlayer);
    DialogManager::Instance->CreateDialog(Constant::Gettheresource,
                                          {{"propsType", Constant::Gold_ID}, {"isOnlyGold", true}});
}

// The one place here where a bid takes effect, for the player and the seats alike. Each bid costs
// every seat one point of Desire, whoever made it, and starts the hammer's count again from 0.
void AuctionDialog::UpPrice(int id) {
    mCurPrice += AuctionLot::BidStep(Lot());
    mCurPlayerID = mLastPlayerID = id;
    mCurAuctionTime = 0;
    for (AuctionPlayer* seat : mAcutionPlayer) {
        --seat->Desire;
        seat->HideTalk();
    }
    // Comes after the loop, which would otherwise close the bubble that this opens.
    if (id != Bidding::kPlayer) mAcutionPlayer.at(id)->UpPrice(mCurPrice);
    mAuctionGuidePlayer->ShowTalk(NameOf(id), mCurPrice);
}

// Deals from the top of a shuffled list of all card ids, so the hand repeats no card as long as
// the ids are unique. The table needs at least as many cards as there are slots, or at() throws.
void AuctionDialog::DealCards() {
    const std::vector<int> deck = RandomHelper::RandomSortList(StaticDataInterface::AuctionCard.GetAllCardIDs());
    for (size_t i = 0; i < mAuctionCards.size(); ++i) {
        mAuctionCards[i]->InitCard(
            deck.at(i), [this](int cardID) { CardSelectEvent(cardID); },
            [this](int cardID) { CardClickEvent(cardID); });
    }
}

void AuctionDialog::CardSelectEvent(int cardID) {
    for (AuctionCard* card : mAuctionCards) card->SelectCard(cardID);
}

void AuctionDialog::CardClickEvent(int cardID) {
    if (mProgress != AuctionProgress::Playing) return DialogManager::AddTipDialog("请在拍卖进行中使用");
    for (AuctionCard* card : mAuctionCards) {
        if (card->CardId() == cardID) card->HideButton();
    }
    // While paused, Tick, BidForPlayer, Skip and a pending computer bid all do nothing, and a
    // second card is refused.
    mProgress = AuctionProgress::Pause;
    CallAfter(kCardPauseSeconds, [this] { mProgress = AuctionProgress::Playing; });
    FlyCard(cardID);

    const Bidding::Seats seats = Seats();
    const auto speakers =
        Bidding::PlayCard(*StaticDataInterface::AuctionCard.GetAuctionCard(cardID), seats, mLastPlayerID);
    const auto remarks = Bidding::RemarksOn(cardID, seats, StaticDataInterface::AuctionCardTip.GetAllData());
    for (const int seat : speakers) mAcutionPlayer[seat]->ShowTalk(Random::Cosmetic().Pick(remarks), kRemarkFontSize);
}

// Card ids count from 1 and sprites from 0, so card 1 shows mCardSprites[0].
void AuctionDialog::FlyCard(int cardID) {
    mCardIcon->SetSprite(mCardSprites.at(cardID - 1));
    Node& card = mCardIcon->GetNode();
    // Read while the icon is at rest, because the last step of the sequence puts it back here for
    // the next card.
    const Vec2 start = card.AnchoredPosition();
    // The icon fades in first, then rises and fades out together, since Join runs beside the step
    // before it.
    Tween::Sequence(this)
        .Append(Tween::Fade(mCardIcon, 1, kCardFadeSeconds))
        .Append(Tween::AnchoredMoveY(&card, start.y + kCardRise, kCardFadeSeconds))
        .Join(Tween::Fade(mCardIcon, 0, kCardFadeSeconds))
        .AppendCallback([&card, start] { card.SetAnchoredPosition(start); });
}

}  // namespace gf
