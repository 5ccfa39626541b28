/*
 * Plays the animations of a card game as tween sequences, each ending in a callback where the
 * caller gave one. InitUI has to run first: it records where the cards lie and starts the opening.
 * StartGame cuts the opening short and deals, ShowSelfCard lays down the player's card,
 * PlayRoundResult reveals both hands, and AgainGame restores the rows for another round.
 * Challenge, which ends both StartGame and AgainGame, picks the egg's card and leaves its index in
 * mEggCardIndex for the reveal.
 */
#include "minigames/mora/MoraAnim.h"

#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"

namespace gf {
namespace {

constexpr float kBeat = 0.3f;
// How far panels and cards start from their places.
constexpr float kSlide = 300;
constexpr float kEggSpread = 243, kSelfSpread = 350, kFanAngle = 5;
constexpr float kPlayedScale = 0.75f;
constexpr float kBannerReach = 1200;

Node* NodeOf(const Component* component) {
    return &component->GetNode();
}

Tween Turn(const Image* card, float degrees, float seconds) {
    return Tween::Rotate(NodeOf(card), Vec3(0, degrees, 0), seconds);
}

Tween SlideIn(OpacityGroup* panel, float from) {
    constexpr float kSeconds = 0.5f;
    // The present position is the goal, and the panel is displaced at once, not when its tween
    // begins. It needs an alpha of 0 beforehand, or the jump would show.
    const Vec3 place = NodeOf(panel)->LocalPosition();
    NodeOf(panel)->SetLocalPosition(place + Vec3(0, from, 0));
    return Tween::Sequence(panel)
        .Append(Tween::LocalMove(NodeOf(panel), place, kSeconds))
        .Join(Tween::Fade(panel, 1, kSeconds));
}

}  // namespace

void MoraAnim::Describe(Fields& fields) {
    GF_FIELDS(fields, mBg, mEggBg, mEggIcon, mSelfBg, mTableBg, mTip, mSelectTittle, mSliderBar, mButtonCheck,
              mButtonOK, mButtonCanle, mGoldBg, mEggShowCard, mSeflShowCard, mEggCards, mSelfCards, mCardBg,
              mCardSprites, mRoundResultMark);
}

void MoraAnim::InitUI() {
    mEggRow = {mEggCards, {}, kEggSpread};
    mSelfRow = {mSelfCards, {}, kSelfSpread};
    for (CardRow* row : {&mEggRow, &mSelfRow}) {
        for (Image* card : row->cards) {
            // Recorded before any dealing moves the cards, because AgainGame puts them back to
            // these places.
            row->places.push_back({NodeOf(card)->LocalPosition(), NodeOf(card)->EulerAngles()});
            card->SetActive(false);
        }
    }
    for (OpacityGroup* part : {mEggBg, mEggIcon, mSelfBg, mTableBg, mTip, mSelectTittle, mSliderBar, mButtonCheck,
                               mButtonOK, mButtonCanle}) {
        part->SetAlpha(0);
    }
    NodeOf(mTableBg)->SetLocalScale({1, 0, 1});

    // The parts overlap: background from 0 to 0.5 seconds, panels from 0.3 to 0.8, egg and table
    // from 0.5 to 0.8, then the tip until 1.1 and the buttons until 1.4.
    mOpening = Tween::Sequence(this)
                   .Append(Tween::Fade(mBg, 0.5f, 0.5f))
                   .Insert(0.3f, SlideIn(mEggBg, kSlide))
                   .Insert(0.3f, SlideIn(mSelfBg, -kSlide))
                   .Insert(0.5f, Tween::Fade(mEggIcon, 1, kBeat))
                   .Insert(0.5f, Tween::Fade(mTableBg, 1, kBeat))
                   .Insert(0.5f, Tween::ScaleY(NodeOf(mTableBg), 1, kBeat))
                   .Append(Tween::Fade(mTip, 1, kBeat))
                   .Append(Tween::Fade(mButtonCheck, 1, kBeat))
                   .Join(Tween::Fade(mButtonOK, 1, kBeat))
                   .Join(Tween::Fade(mButtonCanle, 1, kBeat));
}

void MoraAnim::StartGame(Callback callBack) {
    constexpr float kTipRise = 200, kPotDrop = 192;
    // Jumps the opening to its end, so its tweens do not compete with the ones below and the
    // relative moves start from the final places.
    mOpening.Kill(true);
    NodeOf(mSelectTittle)->SetLocalScale(0.5f);
    const Tween show = Tween::Sequence(this)
                           .Append(Tween::LocalMoveY(NodeOf(mTip), kTipRise, kBeat).SetRelative())
                           .Join(Tween::Fade(mTip, 0, kBeat))
                           .Join(Tween::LocalMoveY(mGoldBg, -kPotDrop, kBeat).SetRelative());
    for (OpacityGroup* button : {mButtonOK, mButtonCanle}) {
        // Clicks are shut out at once, while the node is switched off only after its fade.
        button->SetInteractable(false);
        show.Insert(0.2f, Tween::Fade(button, 0, 0.2f).OnComplete([button] { button->SetActive(false); }));
    }
    show.Append(Deal(mEggRow)).Join(Deal(mSelfRow)).Append(Challenge()).OnComplete(std::move(callBack));
}

// The cards come up as one pile and then fan out.
Tween MoraAnim::Deal(const CardRow& row) {
    // The middle card's place serves as the pile, so a row needs at least two cards; the steps of
    // side from -1 to 1 suit three.
    const Vec3 pile = row.places[1].position;
    Tween deal = Tween::Sequence(this);
    float side = -1;
    for (Image* card : row.cards) {
        card->SetAlpha(0);
        card->SetActive(true);
        NodeOf(card)->SetLocalPosition(pile - Vec3(0, kSlide, 0));
        NodeOf(card)->SetRotation(0);
        deal.Insert(0, Tween::LocalMove(NodeOf(card), pile, kBeat))
            .Insert(0, Tween::Fade(card, 1, kBeat))
            .Insert(kBeat, Tween::LocalMoveX(NodeOf(card), pile.x + side * row.spread, kBeat))
            .Insert(kBeat, Tween::Rotate(NodeOf(card), -side * kFanAngle, kBeat));
        ++side;
    }
    return deal;
}

Tween MoraAnim::Challenge() {
    // Which card turns to show the egg's hand is only a look.
    mEggCardIndex = Random::Cosmetic().Range(0, 3);
    return Tween::Sequence(this)
        .Append(Tween::LocalMove(NodeOf(mEggCards[mEggCardIndex]), mEggShowCard->LocalPosition(), kBeat))
        .Append(Tween::Fade(mSelectTittle, 1, kBeat))
        .Join(Tween::Scale(NodeOf(mSelectTittle), 1.0f, kBeat))
        .Join(Tween::Fade(mSliderBar, 1, kBeat));
}

void MoraAnim::AgainGame(Callback callBack) {
    for (const CardRow* row : {&mEggRow, &mSelfRow}) {
        for (size_t i = 0; i < row->cards.size(); ++i) {
            Node& card = row->cards[i]->GetNode();
            card.SetLocalPosition(row->places[i].position);
            card.SetEulerAngles(row->places[i].angles);
            // The player's cards return to full size because ShowSelfCard shrank the one that was
            // played.
            card.SetLocalScale(row == &mEggRow ? kPlayedScale : 1);
        }
    }
    // One egg card still shows the last hand. The player's need no new sprite, as the reveal gave
    // the played card its own face back.
    for (Image* card : mEggCards) card->SetSprite(mCardBg);
    mSliderBar->SetAlpha(0);
    Challenge().OnComplete(std::move(callBack));
}

void MoraAnim::ShowSelfCard(int index, Callback callBack) {
    constexpr float kSuspense = 1;
    Image* card = mSelfCards[index];
    mSelectTittle->SetAlpha(0);
    Tween::Sequence(this)
        .Append(Tween::LocalMove(NodeOf(card), mSeflShowCard->LocalPosition(), kBeat))
        .Join(Tween::Scale(NodeOf(card), kPlayedScale, kBeat))
        .Join(Turn(card, 90, kBeat / 2).OnComplete([this, card] { card->SetSprite(mCardBg); }))
        .Insert(kBeat / 2, Turn(card, 180, kBeat / 2))
        .AppendInterval(kSuspense)
        .OnComplete(std::move(callBack));
}

void MoraAnim::PlayRoundResult(int selfCardIndex, int eggMoraIndex, Callback callBack) {
    Image* eggCard = mEggCards[mEggCardIndex];
    Image* selfCard = mSelfCards[selfCardIndex];
    Node* banner = NodeOf(mRoundResultMark)->Parent();
    // The last round's reveal faded the mark out.
    mRoundResultMark->SetAlpha(1);
    banner->SetLocalPosition(Vec2(kBannerReach, banner->LocalPosition().y));
    Tween::Sequence(this)
        .Append(Turn(eggCard, 90, kBeat))
        .Join(Turn(selfCard, 270, kBeat))
        .AppendCallback([=, this] {
            // The egg's sprite follows the hand it drew, not the card that was picked to show it.
            eggCard->SetSprite(mCardSprites[eggMoraIndex]);
            // The egg's card stands at 90 degrees and the player's at 270. Taking over the latter
            // leaves both a quarter turn to 360, so they open alike.
            NodeOf(eggCard)->SetEulerAngles(NodeOf(selfCard)->EulerAngles());
            // The player's card index also picks the face, so mSelfCards and mCardSprites must
            // keep the same order.
            selfCard->SetSprite(mCardSprites[selfCardIndex]);
        })
        .Append(Turn(eggCard, 360, kBeat))
        .Join(Turn(selfCard, 360, kBeat))
        .Append(Tween::LocalMoveX(banner, 0, 0.5f).SetEase(Ease::OutExpo))
        .Append(Tween::LocalMoveX(banner, -kBannerReach, 0.8f).SetEase(Ease::InExpo))
        .Insert(0.9f, Tween::Fade(mRoundResultMark, 0, 0.2f))
        .OnComplete(std::move(callBack));
}

}  // namespace gf
