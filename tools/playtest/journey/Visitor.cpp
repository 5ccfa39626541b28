/*
 * Runs errands from the village by tapping what selectors find, and gets the player back there
 * afterwards. Taps and waits look for a due lesson and follow it; the errand is then abandoned by
 * an exception that Run catches, and starts again from home. GoHome works differently: it follows
 * lessons itself and taps directly, so it does not restart anything. Waits are bounded by real
 * time, and scrolling, free shots and restarts by counts, and running out ends in a failure that
 * first prints the node tree. The diary survives a restart, so whatever an errand noted before the
 * interruption stays noted.
 */
#include "playtest/journey/Visitor.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "playtest/Selector.h"
#include "playtest/hands/AuctionHand.h"
#include "playtest/hands/FightHand.h"
#include "playtest/hands/Slingshot.h"
#include "playtest/hands/TutorialHand.h"
#include "widgets/CockItem.h"

namespace gf {
namespace {

// Unwinds an errand from any depth up to Run. It has no base class, so a handler for
// std::exception on the way would not stop it.
struct Interrupted {};

// Long enough for a whole arena match, which a lesson may have begun.
constexpr float kLongestWayHome = 600;
// Polling loops play this many frames between two looks at the screen.
constexpr int kFramesBetweenLooks = 6;
constexpr int kMostInterruptions = 20;

[[noreturn]] void GiveUp(std::string_view what) {
    fmt::print("{}", DescribeTree(Scenes::Root()));
    throw PlaytestFailure(fmt::format("waited in vain for {} in {}", what, Scenes::CurrentName()));
}

// The right scene is not enough: a dialog may be open or something may cover the button, so the
// first match must also be reachable.
bool IsHome() {
    if (Scenes::CurrentName() != Constant::MainScene || DialogManager::Instance->IsDialogExist()) return false;
    const std::vector<Ref<Node>> button = Select("@gameLevel");
    return !button.empty() && Driver::ReachablePoint(*button.front());
}

}  // namespace

// An errand gets 20 attempts, and an interruption on the twentieth ends the journey. Other
// exceptions pass through and are not retried.
void Visitor::Run(Errand errand) {
    for (int attempt = 0; attempt < kMostInterruptions; ++attempt) {
        GoHome();
        try {
            errand(*this);
            return GoHome();
        } catch (const Interrupted&) {
            continue;
        }
    }
    GiveUp("the tutorial to leave the player alone");
}

void Visitor::GoHome() {
    const double deadline = Time::RealElapsed() + kLongestWayHome;
    // The tutorial is asked first, and a lesson just followed forces another round even if the
    // player seems to be home, because it may have changed the screen. The deadline is checked
    // only between steps, so a long lesson can overrun it.
    while (FollowTutorial() || !IsHome()) {
        if (Time::RealElapsed() > deadline) GiveUp("the way home");
        StepTowardsHome();
    }
}

void Visitor::StepTowardsHome() {
    if (FightHand::IsFighting() && !DialogManager::Instance->IsDialogExist()) return FightHand::Act(mDriver);
    // Rewards before exits, and a dialog's own exit before that of the scene behind it. The question on leaving a field
    // or a game is answered yes, since home is where the visitor is going.
    if (!Select("Pop > \"是否确定退出\"").empty()) {
        TapAny({"PopOk"});
    } else if (!DismissPopUp()) {
        // The order is the priority, and one tap is made per step. PopCancel stands before PopOk,
        // so a question that offers both is declined, except the one on leaving, handled above.
        TapAny({"PopCancel", "PopOk", "@oneGold", "GameOverDialog > @OK", "SelectTalentItem",
                "CatchCockInfoDialog > @ok", "@finishMating", "NickNameDialog > @ok", "AuctionResultDialog > \"确定\"",
                "\"返回竞技场\"", "@quite", "@close", "@Close", "@Exit", "Close", "@quit", "@FallbackClick"});
    }
    mDriver.Step(kFramesBetweenLooks);
}

// Returns true only if it tapped something. It plays no frames of its own accord, so callers look
// again afterwards.
bool Visitor::DismissPopUp() {
    return DialogManager::Instance->IsDialogExist() &&
           TapAny({"TakeReward", "AdsRewardDialog > Close", "FiveStarAppraiseDialog > @next", "AdsTipDialog > @cancle",
                   "Gettheresource > @Button", "BattleRebornDialog > @Close"});
}

// Earlier selectors win, and within one selector the first reachable node does. Matches that are
// covered or off screen are passed over rather than waited for.
bool Visitor::TapAny(std::initializer_list<std::string_view> selectors) {
    for (const std::string_view selector : selectors) {
        for (const Ref<Node>& node : Select(selector)) {
            const std::optional<Vec2> point = Driver::ReachablePoint(*node);
            if (!point) continue;
            mDriver.TapAt(*point);
            return true;
        }
    }
    return false;
}

// Returns true if a lesson was followed, which tells the caller that whatever it knew about the
// screen is out of date. Leftover free catches and a running auction are finished first.
bool Visitor::FollowTutorial() {
    if (!TutorialHand::IsLeading()) return false;
    TutorialHand::FollowWhile(mDriver, TutorialHand::IsLeading);
    if (Scenes::CurrentName() == Constant::CatchScene) TakeFreeCatches();
    if (Sees("AuctionDialog")) AuctionHand::WatchToEnd(mDriver);
    return true;
}

// The lessons of the egg hill leave the player on the field, with catches that cost nothing.
void Visitor::TakeFreeCatches() {
    constexpr float kGlance = 2;
    // A lesson gives a handful.
    constexpr int kMostFreeShots = 50;
    const auto isFree = [] { return Sees("AdsEggCounter") || (Sees("CatchModelOne") && !Sees("@adsEgg")); };
    // The shot is fired in the loop condition, so the body runs after it. With 50 shots allowed,
    // it is the 51st that gives up, when shots has reached 50. A shot that brings up no catch
    // dialog within the glance simply leads to the next.
    for (int shots = 0; isFree() && Slingshot::WaitUntilReady(mDriver, kGlance) && Slingshot::ShootEgg(mDriver);
         ++shots) {
        if (shots == kMostFreeShots) GiveUp("the free catches to run out");
        if (mDriver.WaitUntil([] { return Sees("CatchCockInfoDialog"); }, kGlance)) Slingshot::Collect(mDriver);
    }
}

void Visitor::YieldToTutorial() {
    if (FollowTutorial()) throw Interrupted();
}

bool Visitor::Sees(std::string_view selector) {
    return !Select(selector).empty();
}

void Visitor::Await(const std::function<bool()>& condition, std::string_view what, float seconds) {
    const double deadline = Time::RealElapsed() + seconds;
    // The tutorial is checked before every test of the condition, so a lesson wins even over a
    // condition that already holds. The condition is tested at least once, however short the time.
    for (YieldToTutorial(); !condition(); YieldToTutorial()) {
        if (Time::RealElapsed() > deadline) GiveUp(what);
        if (!DismissPopUp()) mDriver.Step(kFramesBetweenLooks);
    }
}

void Visitor::Await(std::string_view selector, float seconds) {
    Await([selector] { return Sees(selector); }, selector, seconds);
}

void Visitor::Repeat(std::string_view deed, std::string_view measure, const std::function<bool()>& isDue,
                     const std::function<int64_t()>& progress, const std::function<void()>& step) {
    while (isDue()) {
        const int64_t before = progress();
        step();
        // Any change counts, a fall as well as a rise. A step that is interrupted leaves by
        // exception and never reaches this test.
        if (progress() != before) continue;
        throw PlaytestFailure(
            fmt::format("{} did not move {} on from {}; the game said {}", deed, measure, before, WhatTheGameSays()));
    }
}

// Toasts are quoted and dialogs given by class name, toasts first, joined by commas.
std::string Visitor::WhatTheGameSays() {
    std::vector<std::string> said;
    for (const Ref<Node>& toast : Select("TextTip"))
        said.push_back(fmt::format("\"{}\"", toast->GetComponent<Text>()->GetText()));
    for (const Ref<BaseDialog>& dialog : DialogManager::Instance->Stack()) said.push_back(dialog->ClassName());
    return said.empty() ? "nothing" : fmt::format("{}", fmt::join(said, ", "));
}

void Visitor::Tap(std::string_view selector) {
    // Nobody taps faster, and a journey's minutes should be a person's.
    constexpr float kTimeToAim = 0.25f;
    mDriver.Wait(kTimeToAim);
    std::optional<Vec2> point;
    // The condition stores the point as it succeeds, so point is set whenever Await returns.
    Await([&] { return (point = mDriver.TryReach(selector, 0)).has_value(); }, selector);
    YieldToTutorial();
    mDriver.TapAt(*point);
    // The village opens these two of its own accord, and one may have come between the finger and the target.
    if (Sees("AdsRewardDialog") || Sees("FiveStarAppraiseDialog")) throw Interrupted();
}

void Visitor::Enter(std::string_view building, std::string_view scene) {
    Tap(building);
    Await([scene] { return Scenes::CurrentName() == scene; }, scene);
    // Lets the new scene play a few frames before the errand acts in it.
    mDriver.Step(kFramesBetweenLooks);
}

// The lists reuse their cards, so a rooster has none until the list is scrolled near to it.
void Visitor::TapCard(std::string_view dialog, int64_t cockUID) {
    constexpr int kNotchesEachWay = 40;
    const std::string list = fmt::format("{} > ScrollView", dialog);
    Await([&] { return mDriver.TryReach(list, 0).has_value(); }, list);
    // The list is wheeled 40 notches one way and then 80 the other, which undoes the first 40 and
    // goes 40 beyond the starting point, so the card may lie on either side.
    for (int notch = 0; notch < 3 * kNotchesEachWay; ++notch) {
        const std::vector<Ref<Node>> cards = Select(list + " > CockItem");
        const auto card =
            std::ranges::find(cards, cockUID, [](const Node* node) { return node->GetComponent<CockItem>()->UID(); });
        if (card != cards.end() && Driver::ReachablePoint(**card)) {
            Tap(fmt::format("{} > CockItem[{}]", list, card - cards.begin()));
            // The list may have given the card to another rooster while Tap was waiting. The UID
            // is read again, and on a mismatch the search goes on, at the cost of one notch.
            if ((*card)->GetComponent<CockItem>()->UID() == cockUID) return;
            continue;
        }
        mDriver.Wheel(Select(list).front()->ScreenRect().Center(), notch < kNotchesEachWay ? -1 : 1);
        mDriver.Step(2 * kFramesBetweenLooks);
    }
    GiveUp("a rooster's card");
}

void Visitor::Pick(int64_t cockUID, std::string_view confirmButton) {
    TapCard("MyCocksDialog", cockUID);
    Tap(confirmButton);
    // Callers read the player state right after this, so it returns only when the picker is gone.
    Await([] { return !Sees("MyCocksDialog"); }, "the picker to close");
}

}  // namespace gf
