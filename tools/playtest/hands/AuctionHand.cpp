// The script command `auction`.
//
//   auction win                       outbids the room until the hammer falls
//   auction pick genuine              also: fake; solves or fails the statue puzzle
//   auction watch                     sits through the remaining lots

#include "playtest/hands/AuctionHand.h"

#include "competitions/auction/AuctionDialog.h"
#include "engine/ui/Image.h"
#include "playtest/Selector.h"
#include "playtest/hands/TutorialHand.h"
#include "playtest/script/Script.h"

namespace gf {
namespace {

constexpr float kPatience = 120;  // Seconds: longer than any lot lasts.

bool IsShown(std::string_view selector) {
    return !Select(selector).empty();
}

template <typename T>
Ref<T> Find(const std::string& selector) {
    const auto nodes = Select(selector);
    if (nodes.empty()) throw PlaytestFailure(selector + " is not on screen");
    return nodes.front()->GetComponent<T>();
}

void Await(Driver& driver, const std::function<bool()>& condition) {
    if (!driver.WaitUntil(condition, kPatience)) throw PlaytestFailure("the auction is stuck");
}

bool MatchesReference() {
    return Find<Image>("AuctionDialog > mAuctionCockIcon")->GetSprite() ==
           Find<Image>("StatuePuzzle > mCockStatueIcon")->GetSprite();
}

const ScriptCommand kAuction("auction", [](Driver& driver, std::string_view rest) {
    const std::string_view verb = TakeWord(rest);
    if (verb == "win") return AuctionHand::WinLot(driver);
    if (verb == "pick") return AuctionHand::PickStatue(driver, TakeWord(rest) == "genuine");
    if (verb == "watch") return AuctionHand::WatchToEnd(driver);
    throw PlaytestFailure("unknown auction command");
});

}  // namespace

void AuctionHand::WinLot(Driver& driver) {
    const Ref<AuctionDialog> hall = Find<AuctionDialog>("AuctionDialog");
    const auto isSold = [&] { return hall->Progress() == AuctionProgress::RoundPause; };
    while (true) {
        Await(driver, [&] { return isSold() || !hall->IsPlayerLeading(); });
        if (isSold()) break;
        driver.Tap("@addPrice");
    }
    if (!hall->IsPlayerLeading()) throw PlaytestFailure("the lot went to another bidder");
}

void AuctionHand::PickStatue(Driver& driver, bool genuine) {
    driver.Reach("@selectOK");
    while (IsShown("@LeftArrowhead")) driver.Tap("@LeftArrowhead");
    while (MatchesReference() != genuine) driver.Tap("@RightArrowhead");
    driver.Tap("@selectOK");
}

void AuctionHand::WatchToEnd(Driver& driver) {
    const std::string nextLot = "AuctionRoundTip > start";
    while (true) {
        Await(driver, [&] { return IsShown("AuctionResultDialog") || IsShown(nextLot); });
        if (IsShown("AuctionResultDialog")) return;
        driver.Step(2);
        if (TutorialHand::IsLeading()) {
            TutorialHand::FollowGroup(driver);
        } else {
            driver.Tap(nextLot);
        }
        Await(driver, [&] { return !IsShown(nextLot); });
        if (IsShown("@selectOK")) PickStatue(driver, true);
    }
}

}  // namespace gf
