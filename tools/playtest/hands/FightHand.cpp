#include "playtest/hands/FightHand.h"

#include "battle/BattleManager.h"
#include "battle/controls/PlayerController.h"
#include "battle/flow/BattleDialog.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/rooster/CustomAIComponent.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "playtest/Selector.h"
#include "playtest/hands/TutorialHand.h"
#include "playtest/script/Script.h"

namespace gf {

using namespace Brav::Combat;

namespace {

constexpr float kLongestFight = 400;
constexpr float kLongestLeadIn = 20;
// Within the reach of every basic attack.
constexpr float kStrikingGap = 1.2f;
constexpr float kCastingGap = 3;
constexpr float kLongestWalk = 0.6f;
constexpr Vec2 kPush{90, 0};

int gSkillsCast = 0;

// The hands ask at every frame of a fight, and finding the fight's screen walks the whole scene: the one found is kept
// for as long as it stays open.
BattleProgressType Progress() {
    static Ref<BattleDialog> screen;
    if (!screen || !screen->GetNode().IsActiveInHierarchy()) {
        const auto screens = Scenes::FindComponents<BattleDialog>();
        screen = screens.empty() ? nullptr : screens.front();
    }
    return screen ? screen->mBattleProgressType : BattleProgressType::None;
}

// Null unless the player's rooster could take a command now.
const UnitEntity* FreeRooster() {
    if (Progress() != BattleProgressType::Fighting || !BattleContext::Instance->mIsRunning()) return nullptr;
    const UnitEntity* unit = BattleContext::Instance->mPlayerUnit;
    return unit && BehaviorOf(*unit).IsFree() && !BattleManager::Instance->mIsAutoBattle ? unit : nullptr;
}

std::optional<Vec2> PointOf(std::string_view selector) {
    const std::vector<Ref<Node>> nodes = Select(selector);
    return nodes.empty() ? std::nullopt : Driver::ReachablePoint(*nodes.front());
}

bool TryTap(Driver& driver, std::string_view selector) {
    const std::optional<Vec2> point = PointOf(selector);
    if (point) driver.TapAt(*point);
    return point.has_value();
}

bool CanAttack() {
    return BattleManager::Instance->mPlayerController->IsEnableAttack();
}

bool ShouldWalk() {
    const UnitEntity* unit = FreeRooster();
    return unit && !CanAttack() && AIOf(*unit).mTargetDistX() > kStrikingGap;
}

void WalkForward(Driver& driver) {
    const std::optional<Vec2> stick = PointOf("JoystickController");
    if (!stick) return;
    driver.Press(*stick);
    driver.MoveTo(*stick + kPush, 3);
    driver.WaitUntil([] { return !ShouldWalk(); }, kLongestWalk);
    driver.Release();
}

// `fight`: waits for the next fight or round to begin, and plays it.
const ScriptCommand kFight("fight", [](Driver& driver, std::string_view) { FightHand::Fight(driver); });

// `fight-for SECONDS`: plays on for so long.
const ScriptCommand kFightFor("fight-for", [](Driver& driver, std::string_view rest) {
    const double end = Time::RealElapsed() + ReadNumber(rest);
    while (Time::RealElapsed() < end) FightHand::Act(driver);
});

// `revive`: where the rooster has fallen and the offer shows, takes it by the video and plays the fight on.
const ScriptCommand kRevive("revive", [](Driver& driver, std::string_view) {
    driver.Step();
    if (Select("BattleRebornDialog").empty()) return;
    driver.Tap("BattleRebornDialog > @Reborn");
    driver.WatchVideo();
    // An opponent that was down for good too is counted as the rooster gets up, and the fight is over.
    if (FightHand::IsFighting()) FightHand::Fight(driver);
});

// `win-level`: from the level map, fights the level, taking the revive offer, until it is won, as a player who means
// to win would: a loss now and then is the fight's chance. It ends on the result of the win.
const ScriptCommand kWinLevel("win-level", [](Driver& driver, std::string_view) {
    constexpr int kMostFights = 3;
    constexpr float kResultDelay = 10;
    for (int fight = 0; fight < kMostFights; ++fight) {
        for (const char* line : {"tap @fighting", "tap @startMatch", "fight", "revive"}) RunScriptLine(driver, line);
        const auto shows = [](const char* button) {
            return !Select(fmt::format("GameOverDialog > {}", button)).empty();
        };
        if (!driver.WaitUntil([&] { return shows("@oneGold") || shows("@close"); }, kResultDelay))
            throw PlaytestFailure("the fight ended without a result");
        if (shows("@oneGold")) return;
        driver.Tap("GameOverDialog > @close");
    }
    throw PlaytestFailure(fmt::format("the level was lost {} times", kMostFights));
});

}  // namespace

bool FightHand::IsFighting() {
    return Progress() == BattleProgressType::Fighting;
}

void FightHand::Act(Driver& driver) {
    driver.Step();
    const UnitEntity* unit = FreeRooster();
    if (!unit) return;
    const bool wantsToCast = BattleManager::GetSkillCoolDown() <= 0 && AIOf(*unit).mTargetDistX() < kCastingGap;
    if (CanAttack()) {
        TryTap(driver, "@NormalAttack");
    } else if (wantsToCast && TryTap(driver, "@ReleaseSkill")) {
        // A tap on a button that cannot cast yet leaves the cooldown as it was.
        if (BattleManager::GetSkillCoolDown() > 0) ++gSkillsCast;
    } else if (ShouldWalk()) {
        WalkForward(driver);
    }
}

int FightHand::SkillsCast() {
    return gSkillsCast;
}

void FightHand::Fight(Driver& driver) {
    if (!driver.WaitUntil(IsFighting, kLongestLeadIn)) throw PlaytestFailure("no fight has begun");
    const double deadline = Time::RealElapsed() + kLongestFight;
    while (IsFighting() && !DialogManager::Instance->IsDialogExist()) {
        if (Time::RealElapsed() > deadline) throw PlaytestFailure("the fight does not end");
        if (TutorialHand::IsLeading()) TutorialHand::FollowGroup(driver);
        Act(driver);
    }
}

}  // namespace gf
