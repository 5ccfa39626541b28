/*
 * Runs a computer bidder's seat: its name, its speech bubble and its figure's animations. InitItem
 * comes first, as it stores the bubble's full scale; InitPlayer then readies the seat for each
 * lot. Remarks and bids both open the bubble through ShowTalk, and mBubbleTween holds the sequence
 * that closes it again.
 */
#include "competitions/auction/AuctionPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "names/NicknameUtil.h"

namespace gf {
namespace {

constexpr int kPriceFontSize = 80;
constexpr float kBubblePopSeconds = 0.2f, kBubbleStaySeconds = 2;

int GenderOfSeat(int seat) {
    return seat == 3 || seat == 4 ? 1 : 0;
}

}  // namespace

void AuctionPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mTalk, mNamePlate, mFigure);
}

// Must run before the first ShowTalk, which shrinks the bubble to 0; read later, the scale could
// be 0 and the bubble would never open.
void AuctionPlayer::InitItem() {
    mScale = Bubble().LocalScale();
    HideTalk();
}

void AuctionPlayer::InitPlayer(int id, int desire) {
    ID = id;
    Desire = desire;
    Name = NicknameUtil::GetRandomNickname(GenderOfSeat(id));
    mNamePlate->SetText(Name);
    HideTalk();
}

void AuctionPlayer::ShowTalk(const std::string& text, int fontSize) {
    if (text.empty()) return;
    mTalk->SetText(text);
    mTalk->SetFontSize(static_cast<float>(fontSize));
    mFigure->Play("Talk");

    Node& bubble = Bubble();
    bubble.SetActive(true);
    bubble.SetLocalScale(0);
    // An old sequence left running would close the bubble on the new text. The new one lasts 0.2 +
    // 2 + 0.2 = 2.4 s.
    mBubbleTween.Kill();
    mBubbleTween = Tween::Sequence(this)
                       .Append(Tween::Scale(&bubble, mScale, kBubblePopSeconds))
                       .AppendInterval(kBubbleStaySeconds)
                       .Append(Tween::Scale(&bubble, 0.0f, kBubblePopSeconds))
                       .AppendCallback([&bubble] { bubble.SetActive(false); });
}

void AuctionPlayer::HideTalk() {
    mBubbleTween.Kill();
    Bubble().SetActive(false);
}

void AuctionPlayer::UpPrice(int price) {
    ShowTalk(std::to_string(price), kPriceFontSize);
    // Follows ShowTalk, which starts "Talk" on the same figure.
    mFigure->Play("Bid");
}

Node& AuctionPlayer::Bubble() const {
    return *mTalk->GetNode().Parent();
}

}  // namespace gf
