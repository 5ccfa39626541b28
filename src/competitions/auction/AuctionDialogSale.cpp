// From the fall of the hammer to the next lot.

#include "competitions/auction/AuctionDialog.h"
#include "competitions/auction/AuctionGuidePlayer.h"
#include "competitions/auction/AuctionLot.h"
#include "competitions/auction/AuctionPlayer.h"
#include "competitions/auction/StatuePuzzle.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/RandomHelper.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/records/AuctionItem.h"
#include "model/rules/AuctionRules.h"
#include "model/rules/ResourceRules.h"

namespace gf {
namespace {

// What the room says about a genuine statue, and about a fake.
const std::vector<std::string> mPlayerTalk0{"啊。。居然是真的", "后悔没出手呀。。", "眼光真不错。。"};
const std::vector<std::string> mPlayerTalk1{"还好我没出手", "果然是赝品", "钱袋子算是保住了。。"};

constexpr int kVerdictSpeakers = 2;
constexpr float kAppraisalSeconds = 2, kVerdictSeconds = 2;
// Shared by Sell and FlyLotToBuyer, so the 3 s wait in the one covers the delay and flight in the
// other. Change them together.
constexpr float kHandOverDelay = 1, kHandOverSeconds = 2;
constexpr float kMaxSkipMarkup = 1.5f;

}  // namespace

// Runs a sold lot through verdict, payment, refund offer and hand-over, then moves on. RoundPause
// comes first, so mCurPrice and mCurPlayerID stay fixed across the waits. A puzzle lot takes 2 + 2
// + 3 = 7 s without a refund offer, any other lot 3 s.
Routine AuctionDialog::Sell() {
    mProgress = AuctionProgress::RoundPause;
    mAwaitsSettlement = true;
    mAuctionGuidePlayer->ShowTalk("<color=red>成交</color>");
    mNewFlag->SetActive(false);

    if (IsPuzzleLot()) {
        co_await WaitSeconds{kAppraisalSeconds};
        AnnounceVerdict(IsFake());
        co_await WaitSeconds{kVerdictSeconds};
    }
    // Comes after the verdict, so the room hears whether the statue is real before gold changes
    // hands.
    const bool paidForFake = Settle();
    if (paidForFake) co_await OfferRefund(mCurPrice);

    // A fake is smashed and has nothing to hand over, but the wait below still runs for it.
    if (!IsFake()) FlyLotToBuyer();
    co_await WaitSeconds{kHandOverDelay + kHandOverSeconds};
    NextLot();
}

// Asks the puzzle only for a puzzle lot; any other lot counts as genuine.
bool AuctionDialog::IsFake() const {
    return IsPuzzleLot() && !mStatuePuzzle->ShowsGenuine();
}

// One flag picks both the auctioneer's line and the list the seats draw from, so they agree. Each
// seat draws for itself, and two may say the same thing.
void AuctionDialog::AnnounceVerdict(bool isFake) {
    mAuctionGuidePlayer->ShowTalk(isFake ? "经鉴定为赝品，已当场砸毁" : "经鉴定为真品，可以收藏");
    const int allButLastSeat = static_cast<int>(mAcutionPlayer.size()) - 1;
    for (const int seat : RandomData::RandomNum(kVerdictSpeakers, allButLastSeat, false))
        mAcutionPlayer[seat]->ShowTalk(Random::Cosmetic().Pick(isFake ? mPlayerTalk1 : mPlayerTalk0), kRemarkFontSize);
}

// Pays for the lot at most once: the exchange clears mAwaitsSettlement, and a second call returns
// false without recording anything. Returns true only if the player was charged for a fake. A lot
// won by a computer bidder is recorded but moves no gold, unless it is the player's own.
bool AuctionDialog::Settle() {
    if (!std::exchange(mAwaitsSettlement, false)) return false;
    const AuctionItem& lot = Lot();
    Record(mCurPlayerID, mCurPrice, AuctionLot::SpeciesOf(lot));

    bool paidForFake = false;
    // Tested first, since the player may lead on their own lot. It then counts as settled, but
    // nothing is sold and no gold moves.
    if (mRoundIndex == kOwnLot) {
        mIsOwnLotSettled = true;
        if (!IsPlayerLeading()) ApiHelper::AuctionSellCock(lot, mCurPrice);
    } else if (IsPlayerLeading() && IsFake()) {
        // The flag is a local captured by reference and read just below, so this depends on
        // UpdateGold calling back before it returns.
        ApiHelper::UpdateGold(-mCurPrice, [&](int code) { paidForFake = code == ResultCode::Done; });
    } else if (IsPlayerLeading()) {
        ApiHelper::AuctionBuyOnce(lot, mCurPrice);
    }
    return paidForFake;
}

// Holds Sell until the offer is answered. Both callbacks end in `resume`, which clears the flag
// polled below; a path that skipped it would leave the auction stuck on this lot. `refund` holds
// the price by value and not the dialog, so only `resume` needs the WhileAlive guard.
Routine AuctionDialog::OfferRefund(int price) {
    mAwaitsRefundAnswer = true;
    const auto resume = WhileAlive(this, [this] { mAwaitsRefundAnswer = false; });
    // The video's verdict may come after the hall has closed, and is owed all the same.
    const auto refund = [price, resume] {
        ApiHelper::UpdateGold(price);
        DialogManager::AddTipDialog("已帮您追回此次拍卖的损失");
        resume();
    };
    GameFunction::OpenAdsTip(Constant::Auction_Recover_Losses, DataConstant::AdPosition_Receove_Losses_Auction, refund,
                             resume);
    co_await WaitUntil([this] { return !mAwaitsRefundAnswer; });
}

// Needs a real buyer, which Tick ensures by counting only once someone leads.
void AuctionDialog::FlyLotToBuyer() {
    const Node& buyer = IsPlayerLeading() ? *mSelfPosition : mAcutionPlayer.at(mCurPlayerID)->GetNode();
    Node& picture = mAuctionCockIcon->GetNode();
    Tween::Sequence(mAuctionCockIcon)
        .AppendInterval(kHandOverDelay)
        .Append(Tween::WorldMove(&picture, buyer.WorldPosition(), kHandOverSeconds))
        .Join(Tween::Scale(&picture, 0.0f, kHandOverSeconds))
        .Append(Tween::Fade(mAuctionCockIcon, 0, 1));
}

// Drops the lot without a sale: a random seat is recorded as buyer, any bids so far are forgotten,
// and no gold moves. The price starts from the list price, not the current bid, so 1000 with a
// markup of 1.25 is recorded as 1250.
void AuctionDialog::Skip() {
    if (mProgress != AuctionProgress::Playing) return;
    const int buyer = RandomHelper::RandomRange(0, static_cast<int>(mAcutionPlayer.size()));
    const float markup = RandomHelper::RandomRange(1.0f, kMaxSkipMarkup);
    Record(buyer, static_cast<int>(markup * static_cast<float>(Lot().price)), AuctionLot::SpeciesOf(Lot()));
    // A count left running would knock the player's own lot down at its opening price.
    mCurAuctionTime = kTickOfSale + 1;
    mAuctionCockIcon->SetAlpha(0);
    NextLot();
}

// The three lists grow together, one entry per lot in lot order, because AuctionResultDialog reads
// them by the same index. The name is stored as text since InitPlayer gives the seat a new one for
// another lot.
void AuctionDialog::Record(int buyer, int price, int cockID) {
    names.push_back(NameOf(buyer));
    prices.push_back(price);
    cockIDs.push_back(cockID);
}

}  // namespace gf
