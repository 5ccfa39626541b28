#include "playtest/hands/TutorialHand.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/OpeningGuard.h"
#include "model/player/UserModel.h"
#include "playtest/Selector.h"
#include "playtest/script/Script.h"
#include "tables/AllTables.h"
#include "tables/tutorial/StaticGuide.h"
#include "village/guide/GuideManager.h"

namespace gf {
namespace {

constexpr float kLongestGap = 20;
constexpr float kLongestDelay = 10;
// Long enough for the hole to close in on its target.
constexpr float kReadingTime = 1;
constexpr float kDragHoldTime = 0.8f;
constexpr Vec2 kAnywhere{540, 960};

const GuideItem* CurrentStep() {
    return GuideManager::Instance ? GuideManager::Instance->GetCurGuideItem() : nullptr;
}

bool IsShown(std::string_view view) {
    return !Select(fmt::format("Tutorial > {}", view)).empty();
}

// A dialog that the game opens by itself under a step holds off the pointer for a moment, the step's taps included.
bool TakesInput() {
    const bool isHeld = OpeningGuard::gManager && OpeningGuard::gManager->IsHolding();
    return CurrentStep() && IsShown("GuideTip") && !GuideManager::Instance->IsMaskTouch() && !isHeld;
}

void AwaitStep(Driver& driver) {
    if (driver.WaitUntil([] { return CurrentStep() != nullptr; }, kLongestGap)) return;
    const UserModel& user = UserModel::Instance();
    throw PlaytestFailure(fmt::format("no tutorial step comes in {}; it stands at group {}, step {}",
                                      Scenes::CurrentName(), user.mGuideGroupID, user.mGuideIndexID));
}

// The titles that a player reads together with the tip: the one of the dialog in front, or else the scene's.
std::vector<Ref<Node>> FrontTitles() {
    const std::vector<Ref<BaseDialog>> dialogs =
        DialogManager::Instance ? DialogManager::Instance->Stack() : std::vector<Ref<BaseDialog>>{};
    for (const Ref<BaseDialog>& dialog : dialogs) {
        if (!dialog->GetNode().IsActiveInHierarchy()) continue;
        const Ref<Node> title = dialog->GetNode().FindDescendant("Title");
        if (title && title->IsActiveInHierarchy()) return {title};
        return {};
    }
    return Select("Title");
}

// What each screen must keep in sight whatever its tutorial says: what the steps there talk about, beside their
// targets. A selector counts only while it is on the screen in front.
constexpr std::string_view kInSight[] = {
    // The next stage, which the steps on the map lead to.
    "GameLevelDialog > mSelect0",
    "GameLevelDialog > mSelect1",
    // The pair, what the first parent surely hands down and the warning that both leave, which the breeding steps
    // explain.
    "MatingInfoDialog > Bower",
    "MatingInfoDialog > \"必定继承\"",
    "MatingInfoDialog > \"孵出后代时\"",
    // The roster, whose picked rooster the breeding lesson praises.
    "MyCocksDialog > Roster",
    // The auction houses, among which the first lesson there picks.
    "AuctionSelectDialog > AuctionSelectItem",
    // The lot's prices, which the bidding lesson talks about, and the button that starts the bidding.
    "AuctionRoundTip > \"参考成交价\"",
    "AuctionRoundTip > Button",
    // The newborn's figures and gains, which the last breeding step points to.
    "MatingInfoDialog > mNewCockMatingInfoItem",
    "CatchCockInfoDialog > \"资质评分\"",
    // The egg hill's levels, what its upgrade has just brought.
    "CacthUpgradeLevelDialog > Levels",
    // The forbidden land's offers, which its lesson goes on to.
    "forbiddenAdsEgg",
    "mFixQualityEggObj",
    "@changeWeather",
    // The genuine statue's picture and the words beside it, which the puzzle's lesson sends the player to compare.
    "StatuePuzzle > Reference",
    // The arena's line-up, which the first match sends in.
    "PvpDialog > lineUp",
    // The arena's two line-ups, which the elder tells apart before the first match.
    "PvpReadyDialog > CockItem",
};

// A label by the letters that it shows, which may reach beyond its node; anything else by all that it draws.
Rect SeenRect(const Node& node) {
    if (const Ref<Text> text = node.GetComponent<Text>(); text && !text->GetText().empty())
        return node.ToScreen().Apply(text->Bounds());
    return DrawnRect(node);
}

// The front dialog, or the scene when none is open.
bool IsInFront(const Node& node) {
    const std::vector<Ref<BaseDialog>> dialogs =
        DialogManager::Instance ? DialogManager::Instance->Stack() : std::vector<Ref<BaseDialog>>{};
    for (const Ref<BaseDialog>& dialog : dialogs) {
        if (dialog->GetNode().IsActiveInHierarchy()) return node.IsWithin(dialog->GetNode());
    }
    return true;
}

// What the tip covers, and with `withBox` also the dialogue box that may stand over it.
std::vector<Rect> TipRects(bool withBox) {
    std::vector<Rect> rects;
    for (const Ref<Node>& node : Select("Tutorial > GuideTip > Bubble")) rects.push_back(DrawnRect(*node));
    if (!withBox) return rects;
    for (const Ref<Node>& node : Select("Tutorial > GuideDialogue > Box")) rects.push_back(DrawnRect(*node));
    return rects;
}

void CheckUncovered(const std::string& id, const std::vector<Rect>& covers, const std::vector<Ref<Node>>& kept,
                    std::string_view what = "tip") {
    for (const Rect& cover : covers) {
        for (const Ref<Node>& node : kept) {
            if (!cover.Intersection(SeenRect(*node)).IsEmpty())
                throw PlaytestFailure(fmt::format("{}: the {} covers {}", id, what, node->Path()));
        }
    }
}

// The hand and the tip are seen whole, in a window of any shape. The tip leaves the title in front readable. Neither
// the tip nor a dialogue box covers the step's target or what the screen must keep in sight: a dialogue is read
// together with the screen that it explains.
void CheckPlacement(const std::string& id) {
    const Rect screen{{0, 0}, kScreenSize};
    for (const char* view : {"Tutorial > GuideHand > Finger", "Tutorial > GuideTip > Bubble"}) {
        for (const Ref<Node>& node : Select(view)) {
            const Rect drawn = DrawnRect(*node);
            if (drawn.Intersection(screen) != drawn)
                throw PlaytestFailure(fmt::format("{}: {} reaches beyond the screen", id, node->Path()));
        }
    }
    CheckUncovered(id, TipRects(false), FrontTitles());
    std::vector<Ref<Node>> kept;
    const GuideItem* step = CurrentStep();
    const Node* target =
        step && step->mClickImage && step->mClickImage->IsActiveInHierarchy() ? step->mClickImage.Get() : nullptr;
    for (const std::string_view selector : kInSight) {
        for (const Ref<Node>& node : Select(selector)) {
            if (IsInFront(*node)) kept.push_back(node);
        }
    }
    // The hand lies on its target. It hides no word that a step explains, nor a word of the group that holds the
    // target, which is read together with it, nor the target's own label, which says what the tap does.
    std::vector<Ref<Node>> besideTarget;
    const auto keepWords = [&](const Node& node, bool all) {
        for (const Ref<Text>& text : node.GetComponentsInChildren<Text>()) {
            Node& label = text->GetNode();
            if (text->GetText().empty() || !label.IsActiveInHierarchy()) continue;
            if (all || &label == &node) besideTarget.push_back(Ref<Node>(&label));
        }
    };
    for (const Ref<Node>& node : kept) keepWords(*node, target && target->IsWithin(*node));
    if (target) keepWords(*target, true);
    // A drag's hand sweeps from its start across the target and off again, so where it is at a moment hides nothing
    // for long.
    std::vector<Rect> hand;
    if (!step || step->mGuideType != GuideType::Draw) {
        for (const Ref<Node>& node : Select("Tutorial > GuideHand > Finger")) hand.push_back(DrawnRect(*node));
    }
    CheckUncovered(id, hand, besideTarget, "hand");
    if (target) kept.push_back(step->mClickImage);
    CheckUncovered(id, TipRects(true), kept, "tip");
}

// Until a player would have read the step and may act on it.
void AwaitLegibleStep(Driver& driver) {
    AwaitStep(driver);
    const std::string id = CurrentStep()->mGuideID;
    driver.Wait(CurrentStep()->mDelayTime + kReadingTime);
    if (!driver.WaitUntil(TakesInput, kLongestDelay))
        throw PlaytestFailure(id + " never shows its tip and takes input");
    CheckPlacement(id);
}

void Obey(Driver& driver, const GuideItem& step) {
    const std::vector<Ref<Node>> hand = Select("Tutorial > GuideHand");
    if (step.mGuideType == GuideType::Draw) {
        driver.Press(step.mDrawStart->ScreenPosition());
        driver.MoveTo(step.mDrawEnd->ScreenPosition());
        driver.Wait(kDragHoldTime);
        driver.Release();
    } else {
        driver.TapAt(hand.empty() ? kAnywhere : hand.front()->ScreenPosition());
    }
}

void Picture(Driver& driver, const std::string& guideID) {
    RunScriptLine(driver, "shot " + guideID);
}

// `lesson GROUP`: that group must be the next to lead; follows it to its end, with a picture of every step.
const ScriptCommand kLesson("lesson", [](Driver& driver, std::string_view rest) {
    const int group = TutorialHand::FollowGroup(driver, [&](const std::string& id) { Picture(driver, id); });
    if (group != TakeInteger(rest)) throw PlaytestFailure(fmt::format("tutorial group {} came instead", group));
});

// `follow STEP`: follows the tutorial until that step is showing.
const ScriptCommand kFollow("follow", [](Driver& driver, std::string_view rest) {
    TutorialHand::FollowWhile(driver, [&] {
        AwaitStep(driver);
        return CurrentStep()->mGuideID != rest;
    });
    AwaitLegibleStep(driver);
});

// `hint TARGET`: within the time a hint takes to come, its hand taps on that target, which the player can reach.
const ScriptCommand kHint("hint", [](Driver& driver, std::string_view target) {
    constexpr float kHintPatience = 5;
    const auto pointsAtTarget = [target] {
        const std::vector<Ref<Node>> hands = Select("Tutorial > HintHand");
        const std::vector<Ref<Node>> targets = Select(target);
        return !hands.empty() && !targets.empty() && Driver::ReachablePoint(*targets.front()) &&
               targets.front()->ScreenRect().Contains(hands.front()->ScreenPosition());
    };
    if (driver.WaitUntil(pointsAtTarget, kHintPatience)) return;
    const std::vector<Ref<Node>> hands = Select("Tutorial > HintHand");
    if (hands.empty()) throw PlaytestFailure(fmt::format("no hint points at {}", target));
    const std::vector<Ref<Node>> hits = Input::HitList(hands.front()->ScreenPosition());
    throw PlaytestFailure(
        fmt::format("the hint points at {}, not at {}", hits.empty() ? "nothing" : hits.front()->Path(), target));
});

}  // namespace

bool TutorialHand::IsLeading() {
    return CurrentStep() || UserModel::Instance().mGuideGroupID != 0;
}

void TutorialHand::FollowStep(Driver& driver, const StepObserver& observer) {
    AwaitLegibleStep(driver);
    const GuideItem step = *CurrentStep();
    if (observer) observer(step.mGuideID);
    Obey(driver, step);
    const auto hasEnded = [&] { return !CurrentStep() || CurrentStep()->mGuideID != step.mGuideID; };
    if (driver.WaitUntil(hasEnded, kLongestDelay)) return;
    const std::vector<Ref<Node>> hits = Input::HitList(driver.PointerPosition());
    throw PlaytestFailure(fmt::format("{} does not end when obeyed; in front there is {}", step.mGuideID,
                                      hits.empty() ? "nothing" : hits.front()->Path()));
}

void TutorialHand::FollowWhile(Driver& driver, const std::function<bool()>& goesOn, const StepObserver& observer) {
    // Each step shows once, so following more steps than the table holds means that the tutorial goes round.
    const auto mostSteps = std::ssize(StaticDataInterface::Guide.mDatas);
    for (ptrdiff_t steps = 0; goesOn(); ++steps) {
        if (steps == mostSteps) {
            const UserModel& user = UserModel::Instance();
            throw PlaytestFailure(
                fmt::format("the tutorial goes round: {} steps followed, and it stands at group {}, "
                            "step {}",
                            steps, user.mGuideGroupID, user.mGuideIndexID));
        }
        FollowStep(driver, observer);
    }
}

int TutorialHand::FollowGroup(Driver& driver, const StepObserver& observer) {
    AwaitStep(driver);
    const int group = CurrentStep()->GetGuideData()->ID;
    FollowStep(driver, observer);
    FollowWhile(
        driver, [group] { return UserModel::Instance().mGuideGroupID == group; }, observer);
    return group;
}

}  // namespace gf
