// The script command `auction`.
//
//   auction win                       outbids the room until the hammer falls
//   auction pick genuine              also: fake; solves or fails the statue puzzle
//   auction watch                     sits through the remaining lots

#include "playtest/hands/AuctionHand.h"

#include <fmt/format.h>

#include "competitions/auction/AuctionDialog.h"
#include "engine/ui/Image.h"
#include "playtest/Selector.h"
#include "playtest/hands/TutorialHand.h"
#include "playtest/script/Script.h"

namespace gf {
namespace {

constexpr float kPatience = 120;  // Seconds: longer than any lot lasts.
// More bids than any lot takes, statues than the puzzle shows and lots than a room sells.
constexpr int kMostTaps = 200;

bool IsShown(std::string_view selector) {
    return !Select(selector).empty();
}

// Throws when nothing matches, so callers need not check for that; of several matches the first is
// taken.
template <typename T>
Ref<T> Find(const std::string& selector) {
    const auto nodes = Select(selector);
    if (nodes.empty()) throw PlaytestFailure(selector + " is not on screen");
    return nodes.front()->GetComponent<T>();
}

void Await(Driver& driver, const std::function<bool()>& condition) {
    if (!driver.WaitUntil(condition, kPatience)) throw PlaytestFailure("the auction is stuck");
}

// Compares the pictures themselves, so both dialogs must be on screen, or Find throws.
bool MatchesReference() {
    return Find<Image>("AuctionDialog > mAuctionCockIcon")->GetSprite() ==
           Find<Image>("StatuePuzzle > mCockStatueIcon")->GetSprite();
}

const ScriptCommand kAuction("auction", [](Driver& driver, std::string_view rest) {
    const std::string_view verb = TakeWord(rest);
    if (verb == "win") return AuctionHand::WinLot(driver);
    // Anything but `genuine`, even no word at all, asks for a fake.
    if (verb == "pick") return AuctionHand::PickStatue(driver, TakeWord(rest) == "genuine");
    if (verb == "watch") return AuctionHand::WatchToEnd(driver);
    throw PlaytestFailure("unknown auction command");
});

}  // namespace

void AuctionHand::WinLot(Driver& driver) {
    const Ref<AuctionDialog> hall = Find<AuctionDialog>("AuctionDialog");
    const auto isSold = [&] { return hall->Progress() == AuctionProgress::RoundPause; };
    for (int bids = 0;; ++bids) {
        // Waits for as long as the player leads, since a bid is due only when someone else does;
        // the sale also ends the wait.
        Await(driver, [&] { return isSold() || !hall->IsPlayerLeading(); });
        if (isSold()) break;
        if (bids == kMostTaps) throw PlaytestFailure(fmt::format("the lot is still not sold after {} bids", bids));
        driver.Tap("@addPrice");
    }
    // A sale alone is no success: whoever leads at the pause has the lot.
    if (!hall->IsPlayerLeading()) throw PlaytestFailure("the lot went to another bidder");
}

void AuctionHand::PickStatue(Driver& driver, bool genuine) {
    driver.Reach("@selectOK");
    // Taps an arrow while `isDue` holds. The condition is asked before each tap, so there may be
    // none at all, and after 200 taps without reaching the aim it throws.
    const auto turn = [&](const char* arrow, const std::function<bool()>& isDue, std::string_view aim) {
        for (int turns = 0; isDue(); ++turns) {
            if (turns == kMostTaps)
                throw PlaytestFailure(fmt::format("{} taps on {} do not reach {}", turns, arrow, aim));
            driver.Tap(arrow);
        }
    };
    // The left arrow is gone at the first statue, so going back there first lets the way right
    // pass every candidate.
    turn(
        "@LeftArrowhead", [] { return IsShown("@LeftArrowhead"); }, "the first statue");
    // For a genuine statue it turns while the pictures differ (false != true), for a fake while
    // they match (true != false).
    turn(
        "@RightArrowhead", [&] { return MatchesReference() != genuine; }, genuine ? "the genuine statue" : "a fake");
    driver.Tap("@selectOK");
}

void AuctionHand::WatchToEnd(Driver& driver) {
    const std::string nextLot = "AuctionRoundTip > start";
    for (int lots = 0;; ++lots) {
        Await(driver, [&] { return IsShown("AuctionResultDialog") || IsShown(nextLot); });
        if (IsShown("AuctionResultDialog")) return;
        if (lots == kMostTaps) throw PlaytestFailure(fmt::format("the auction has no end after {} lots", lots));
        driver.Step(2);
        if (TutorialHand::IsLeading()) {
            TutorialHand::FollowGroup(driver);
        } else {
            driver.Tap(nextLot);
        }
        // Without this the same tip could still show on the next pass and be counted as another
        // lot.
        Await(driver, [&] { return !IsShown(nextLot); });
        // A lot may open with the statue puzzle, which is solved here with the genuine one.
        if (IsShown("@selectOK")) PickStatue(driver, true);
    }
}

}  // namespace gf
