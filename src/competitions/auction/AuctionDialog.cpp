/*
 * Runs an auction visit lot by lot, from the opening talk to the result dialog or an early exit.
 * PresentLot shows the round tip, whose callback reaches StartAuction to stage the picture and set
 * the price; NextLot then moves on or ends. The lots are shared through RunningManager, and
 * mRoundIndex picks the current one. mProgress ties the steps together: bids count only in
 * Playing, and End stops further lots from being presented.
 */
#include "competitions/auction/AuctionDialog.h"

#include <fmt/format.h>

#include "competitions/auction/AuctionCard.h"
#include "competitions/auction/AuctionGuidePlayer.h"
#include "competitions/auction/AuctionLot.h"
#include "competitions/auction/AuctionPlayer.h"
#include "competitions/auction/StatuePuzzle.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/player/UserModel.h"
#include "model/records/AuctionItem.h"
#include "model/records/CockInfo.h"
#include "model/rules/AuctionRules.h"
#include "model/run/RunningManager.h"
#include "widgets/CockCard.h"

namespace gf {
namespace {

// Counted from 0, like mRoundIndex.
constexpr int kSecondLot = 1;
constexpr Vec2 kRoosterPictureSize{480, 480};
// The negative x mirrors the pictures, so they face the other way.
constexpr Vec3 kRoosterScale{-0.6f, 0.6f, 1}, kStatueScale{-1, 1, 1};
constexpr Vec2 kStatueLift{0, 30};

const std::vector<AuctionItem>& Lots() {
    return RunningManager::Instance->mAuctionItems;
}

}  // namespace

void AuctionDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mAuctionGuidePlayer, mAcutionPlayer, mStatuePuzzle, mSelfPosition, mAuctionCockIcon, mNewFlag,
              mInfoButton, mButtonSkip, mAuctionCards, mCardIcon, mCardSprites, mMyGold, mBidButton);
    GF_HANDLER(fields, ButtonClick, "addPrice", "skip", "close", "cockInfo", "LeftArrowhead", "RightArrowhead",
               "selectOK");
    GF_WORDS_HANDLER(fields, StartGuideEvent, GuideStarts().Words());
}

void AuctionDialog::Start() {
    Subscribe(Constant::MSG_UPDATE_GOLD, [this] { ShowGold(); });
    ShowGold();
    DealCards();
    for (AuctionPlayer* seat : mAcutionPlayer) seat->InitItem();
    // Nothing is on sale during the opening talk. The picture is made transparent rather than
    // inactive, and StartAuction's white brings it back.
    mAuctionCockIcon->SetAlpha(0);
    // Taken before any lot is staged, since staging moves the picture and each lot is placed from
    // this original spot.
    mCockOldPosition = mAuctionCockIcon->GetNode().AnchoredPosition();
    // The clock gets a function rather than a value, so it follows mIsHasGuide as the tutorial
    // sets and clears it.
    mStatuePuzzle->HoldClockWhile([this] { return mIsHasGuide; });

    mAuctionGuidePlayer->ShowOping([this] { PresentLot(); });
    StartScheduler([this] { Tick(); }, 1, -1);
}

void AuctionDialog::Update() {
    CustomBehaviour::Update();
    // Lit only while a bid counts.
    mBidButton->SetInteractable(mProgress == AuctionProgress::Playing);
}

void AuctionDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "addPrice") BidForPlayer();
    if (button == "skip") Skip();
    if (button == "close") AskToLeave();
    if (button == "cockInfo") ShowCockInfo();
    if (button == "LeftArrowhead") mStatuePuzzle->Browse(-1);
    if (button == "RightArrowhead") mStatuePuzzle->Browse(1);
    if (button == "selectOK") ChooseStatue();
}

const WordActions<AuctionDialog>& AuctionDialog::GuideStarts() {
    static const WordActions<AuctionDialog> steps{
        {{"guide1606", "guide1613"}, [](AuctionDialog& self) { self.mIsHasGuide = true; }},
        {{"guide1610"},
         [](AuctionDialog& self) {
             self.mIsHasGuide = false;
             // The step that frees the bidders also sets the cooling time for this house.
             ApiHelper::SetAuctionCoolTime(self.GetParameter<int>("auctionID"));
         }},
    };
    return steps;
}

void AuctionDialog::StartGuideEvent(const std::string& step) {
    GuideStarts().Run(*this, step);
}

const AuctionItem& AuctionDialog::Lot() const {
    // at() throws if the round has no lot, so callers need a list that is filled and an index that
    // NextLot has kept in range.
    return Lots().at(mRoundIndex);
}

bool AuctionDialog::HasConsignment() const {
    // The consigned lot has index 2, so three lots mean there is one and two mean there is none.
    return std::ssize(Lots()) > kOwnLot;
}

bool AuctionDialog::IsPuzzleLot() const {
    // A statue the player consigned comes at index 2 and is therefore sold without the puzzle.
    return mRoundIndex == kSecondLot && Lot().type == AuctionType::Statue;
}

void AuctionDialog::PresentLot() {
    // The opening talk and NextLot's delay both call this late, by which time the player may have
    // left.
    if (mProgress == AuctionProgress::End) return;
    DialogManager::Instance->CreateDialog(
        Constant::AuctionRoundTip,
        {{"roundIndex", mRoundIndex}, {"callBack", WhileAlive(this, [this] { StartAuction(); })}});
}

void AuctionDialog::StartAuction() {
    // Each lot gives every seat a newly drawn desire, so a keen bidder on one lot may be
    // indifferent to the next.
    for (int seat = 0; seat < std::ssize(mAcutionPlayer); ++seat)
        mAcutionPlayer[seat]->InitPlayer(seat, Bidding::DrawDesire());

    const AuctionItem& lot = Lot();
    // An animation left over from the previous lot would go on changing the picture after it is
    // staged here.
    Tweens::Kill(mAuctionCockIcon);
    mAuctionCockIcon->SetColor(kWhite);
    if (lot.type == AuctionType::Statue) {
        StageStatue(AuctionLot::SpeciesOf(lot));
    } else {
        StageRooster(AuctionLot::SpeciesOf(lot));
    }
    mInfoButton->SetActive(lot.type == AuctionType::Cock);
    // For a puzzle lot the progress stays at RoundPause, which keeps bids out until ChooseStatue
    // opens the bidding.
    if (!IsPuzzleLot()) mProgress = AuctionProgress::Playing;

    mCurPrice = AuctionLot::OpeningPrice(lot);
    mAuctionGuidePlayer->SetPrice(mCurPrice);
}

void AuctionDialog::StageRooster(int cockID) {
    GameFunction::SetCockInfo(cockID, nullptr, mAuctionCockIcon);
    Node& picture = mAuctionCockIcon->GetNode();
    // Size and scale follow SetCockInfo so that they hold whatever that call does to the image.
    picture.SetSize(kRoosterPictureSize);
    picture.SetLocalScale(kRoosterScale);
    picture.SetAnchoredPosition(mCockOldPosition);
    mNewFlag->SetActive(!UserModel::Instance().mSampleCocks.contains(cockID));
}

void AuctionDialog::StageStatue(int cockID) {
    Node& picture = mAuctionCockIcon->GetNode();
    picture.SetLocalScale(kStatueScale);
    // Computed from the remembered position, not the current one, so the offset does not add up
    // over several statues.
    picture.SetAnchoredPosition(mCockOldPosition + kStatueLift);
    mNewFlag->SetActive(UserModel::Instance().GetStatueCount(cockID) <= 0);
    if (!IsPuzzleLot()) return AuctionLot::ShowStatue(cockID, AuctionLot::kGenuine, *mAuctionCockIcon);

    // The puzzle's callback and the "selectOK" button share ChooseStatue, so both ways of choosing
    // obey the same checks.
    mStatuePuzzle->Begin(cockID, *mAuctionCockIcon, [this] { ChooseStatue(); });
    mAuctionGuidePlayer->ShowTalk("<color=red>请从拍品中找出唯一的真品</color>");
}

void AuctionDialog::ChooseStatue() {
    // Two routes lead here, so one may arrive after the other has ended the puzzle; that second
    // call is ignored.
    if (!mStatuePuzzle->IsOpen()) return;
    // The tutorial insists on the genuine statue. Elsewhere a fake is accepted and goes on to the
    // bidding.
    if (mIsHasGuide && !mStatuePuzzle->ShowsGenuine())
        return DialogManager::AddTipDialog("这只好像不太对劲，换一只看看吧");
    // Cleared with the choice, so the hold that the tutorial placed on the bidders does not last
    // into the sale.
    mIsHasGuide = false;
    mStatuePuzzle->End();
    mProgress = AuctionProgress::Playing;
}

void AuctionDialog::NextLot() {
    mProgress = AuctionProgress::RoundPause;
    mNewFlag->SetActive(false);
    mInfoButton->SetActive(false);
    // Tested before the index moves, so after the last lot Lot() still works. With three lots,
    // index 2 gives 3 >= 3 and ends the auction.
    if (mRoundIndex + 1 >= std::ssize(Lots())) return EndAuction();

    ++mRoundIndex;
    // Offered during the second lot only, and only if the player's own lot follows it.
    mButtonSkip->SetActive(mRoundIndex == kSecondLot && HasConsignment());
    // Two texts suffice for at most three lots: index 1 is announced as the second and anything
    // later as the third.
    mAuctionGuidePlayer->ShowTalk(mRoundIndex == kSecondLot ? "下面是第二拍品" : "下面是第三件拍品");
    CallAfter(1, [this] { PresentLot(); });
}

void AuctionDialog::EndAuction() {
    mAuctionGuidePlayer->ShowTalk("此次拍卖结束,欢迎下次光临");
    mProgress = AuctionProgress::End;
    // Passes on the entries for lots sold, which may be fewer than the lots presented.
    DialogManager::Instance->CreateDialog(Constant::AuctionResultDialog,
                                          {{"cockIDs", cockIDs}, {"prices", prices}, {"names", names}});
}

void AuctionDialog::ShowCockInfo() const {
    // A statue yields no rooster, and the click then does nothing.
    if (const CockInfo* rooster = AuctionLot::RoosterOf(Lot()))
        DialogManager::Instance->CreateDialog(Constant::CockInfoDialog, {{"cockInfo", *rooster}});
}

void AuctionDialog::ShowGold() {
    mMyGold->SetText(UserModel::Instance().mGold);
}

void AuctionDialog::AskToLeave() {
    // A finished auction has nothing left to settle, so the dialog simply closes. Without a
    // consignment the player leaves unasked.
    if (mProgress == AuctionProgress::End) return Close();
    if (!HasConsignment()) return Leave();
    DialogManager::AddPopDialog("你有拍品正在寄拍，确定要退出吗？", WhileAlive(this, [this] { Leave(); }), [] {});
}

// The auction runs on behind the question, so only now is it known what remains to be settled.
void AuctionDialog::Leave() {
    // A fallen hammer binds: walking out on the appraisal must not spare the player the price of a fake.
    Settle();
    // The flag is raised as it is read, so the consigned lot is sold once at most. With no
    // consignment the left side fails first and the flag stays untouched. The lot goes at its
    // listed price, not at a price reached by bidding.
    if (HasConsignment() && !std::exchange(mIsOwnLotSettled, true))
        ApiHelper::AuctionSellCock(Lots()[kOwnLot], Lots()[kOwnLot].price);
    // End is set before the routines stop, so a callback that still gets through to PresentLot
    // finds the visit over.
    mProgress = AuctionProgress::End;
    StopAllRoutines();
    // Takes down the round tip and any other open dialog too, which Close on this one would not
    // ask for.
    DialogManager::Instance->DestroyAllDialog();
}

}  // namespace gf
