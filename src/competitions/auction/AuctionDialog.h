#pragma once

#include <string>
#include <vector>

#include "competitions/auction/Bidding.h"
#include "engine/assets/Sprite.h"
#include "engine/data/WordActions.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/records/AuctionItem.h"

namespace gf {

class AuctionCard;
class AuctionGuidePlayer;
class AuctionPlayer;
class Button;
class Image;
class StatuePuzzle;
class Text;

enum class AuctionProgress {
    None,
    Playing,     // Bids, cards and the skip button work only now.
    Pause,       // A card is being played.
    RoundPause,  // Between two lots.
    End,
};

// One visit to an auction house. The lots that ApiHelper::StartAuction drew go under the hammer in turn: a rooster,
// then a rooster or a statue, and last whatever the player consigned. Constant::AuctionDialog.
//
//   "auctionID"  int  the house
class AuctionDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void ButtonClick(const std::string& button);
    // "guide1606" and "guide1613" hold the bidders and the statue's clock; "guide1610" lets them go.
    void StartGuideEvent(const std::string& step);

    AuctionProgress Progress() const { return mProgress; }
    bool IsPlayerLeading() const { return mCurPlayerID == Bidding::kPlayer; }

protected:
    void Start() override;
    void Update() override;

private:
    static const WordActions<AuctionDialog>& GuideStarts();
    static constexpr int kOwnLot = 2;
    static constexpr int kTickOfSale = 8;
    static constexpr int kRemarkFontSize = 38;

    // The lots.
    const AuctionItem& Lot() const;
    bool HasConsignment() const;
    // Whether the player has to pick the current lot out of look-alikes.
    bool IsPuzzleLot() const;
    void PresentLot();
    void StartAuction();
    void StageRooster(int cockID);
    void StageStatue(int cockID);
    void ChooseStatue();
    void NextLot();
    void EndAuction();
    void ShowCockInfo() const;
    void ShowGold();
    void AskToLeave();
    void Leave();

    // The bidding.
    Bidding::Seats Seats() const;
    std::string NameOf(int bidder) const;
    void Tick();
    void PlanComputerBid();
    void CountHammer();
    void BidForPlayer();
    void UpPrice(int id);
    void DealCards();
    void CardSelectEvent(int cardID);
    void CardClickEvent(int cardID);
    void FlyCard(int cardID);

    // The sale.
    Routine Sell();
    void AnnounceVerdict(bool isFake);
    bool IsFake() const;
    // Moves the gold and the goods of the lot just knocked down, once. Answers whether the player paid for a fake.
    bool Settle();
    Routine OfferRefund(int price);
    void FlyLotToBuyer();
    void Skip();
    void Record(int buyer, int price, int cockID);

    Ref<AuctionGuidePlayer> mAuctionGuidePlayer;
    std::vector<Ref<AuctionPlayer>> mAcutionPlayer;
    Ref<StatuePuzzle> mStatuePuzzle;
    Ref<Node> mSelfPosition;
    Ref<Image> mAuctionCockIcon;
    Ref<Node> mNewFlag, mInfoButton, mButtonSkip;
    std::vector<Ref<AuctionCard>> mAuctionCards;
    Ref<Image> mCardIcon;
    std::vector<Sprite> mCardSprites;  // By card id, from 1.
    Ref<Text> mMyGold;
    Ref<Button> mBidButton;

    AuctionProgress mProgress = AuctionProgress::None;
    int mRoundIndex = 0;
    int mCurPrice = 0;
    // These three carry over to the next lot: its buyer leads until somebody bids, and the count, being past the
    // sale, comes to nothing until then.
    int mCurPlayerID = Bidding::kNobody;
    int mLastPlayerID = Bidding::kPlayer;
    int mCurAuctionTime = 0;  // Ticks since the last bid.
    bool mIsUpPrice = true;   // No computer bid is pending.
    bool mIsHasGuide = false;
    bool mAwaitsSettlement = false;
    bool mIsOwnLotSettled = false;
    bool mAwaitsRefundAnswer = false;
    Vec2 mCockOldPosition{};

    // An entry for each lot sold.
    std::vector<int> cockIDs, prices;
    std::vector<std::string> names;
};

}  // namespace gf
