/*
 * Shows the auctioneer's lines and switches his face between talking and idle. Each line restarts
 * a one-second countdown that Update runs down; at zero the idle face returns, while the text
 * stays. A bid sets the price board first and then speaks through the same path.
 */
#include "competitions/auction/AuctionGuidePlayer.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gf {
namespace {

constexpr float kLineSeconds = 1;

}  // namespace

void AuctionGuidePlayer::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mTalkBg, mOpingTalk, mFace, mFaceSprites, mPrice);
}

// The second line follows after 1 s and `callback` after 2 s, so each line gets its full time.
void AuctionGuidePlayer::ShowOping(std::function<void()> callback) {
    ShowTalk("欢迎大家来参加拍卖会");
    CallAfter(kLineSeconds, [this] { ShowTalk("现在开始第一件拍品"); });
    CallAfter(2 * kLineSeconds, std::move(callback));
}

void AuctionGuidePlayer::SetPrice(int price) {
    mPrice->SetText(price);
}

void AuctionGuidePlayer::ShowTalk(const std::string& text) {
    mOpingTalk->SetText(text);
    mFace->SetSprite(mFaceSprites.at(kTalkingFace));
    mTalkDownTime = kLineSeconds;

    // Ends the last pop first, so two tweens never pull at the bubble's scale.
    Tweens::Kill(mTalkBg);
    mTalkBg->SetLocalScale(0.95f);
    Tween::Scale(mTalkBg, 1.0f, 0.2f);
}

void AuctionGuidePlayer::ShowTalk(const std::string& name, int price) {
    SetPrice(price);
    ShowTalk(fmt::format("{}    {}", name, price));
}

void AuctionGuidePlayer::Update() {
    CustomBehaviour::Update();
    mTalkDownTime -= Time::Delta();
    if (mTalkDownTime <= 0) mFace->SetSprite(mFaceSprites.at(kIdleFace));
}

}  // namespace gf
