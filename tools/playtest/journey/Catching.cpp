// The egg hill: upgrading it, and hunting in both of its fields.
#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "framework/Constant.h"
#include "minigames/catching/CatchState.h"
#include "minigames/catching/field/CatchCockItem.h"
#include "minigames/catching/field/CatchDialog.h"
#include "model/formulas/Eligibility.h"
#include "model/rules/CatchRules.h"
#include "playtest/hands/Slingshot.h"
#include "playtest/journey/Errands.h"
#include "playtest/journey/Plans.h"
#include "playtest/journey/Visitor.h"
#include "tables/AllTables.h"

namespace gf {
namespace {

using Plans::Player;

// Both fields add to the same catchesThisVisit, which Journey::Visit sets back to zero, but only
// the forbidden area stops at this limit. It matters there because that errand can run several
// times in one visit, once before each chapter.
constexpr int kCatchesPerVisit = 6;
constexpr float kWorstOdds = 0.5f;
constexpr float kWaitForBestEgg = 10;

bool IsForbiddenAreaOpen() {
    return GameFunction::IsOpenFunction(StaticDataInterface::Configs.GetIntDataById("CatchForbiddenAreaUnlock"));
}

struct Shot {
    int eggID = 0, slingID = 0;
};

// The best egg that a slingshot in stock has a fair chance with, and the plainest slingshot with the best chance.
std::optional<Shot> PlanShot() {
    std::vector<int> eggs = StaticDataInterface::Catch.GetCatchEggs(Player().mCatchLevel);
    // Ascending order matters: a lower quality number is the better egg, and the loop below
    // returns at the first egg that any slingshot in stock can fairly catch. Unsorted, a plainer
    // egg could win.
    std::ranges::sort(eggs);
    // An egg's id is the quality that it hatches.
    if (Plans::WantsMecha() && Plans::MechaBase() == 0)
        eggs = {StaticDataInterface::Cocks.GetCock(Plans::MechaRecipe().BasicsCock)->Quality};
    for (const int eggID : eggs) {
        std::optional<Shot> best;
        float bestOdds = 0;
        // Odds are capped at 1 and a later slingshot must beat the best strictly, so of several
        // certain ones the first in the table is kept. With chances of 0.4, 1.2 and 1.5, the first
        // falls below kWorstOdds, the second counts as 1, and the third, also 1, does not replace
        // it.
        for (const Static_Props_t* sling : StaticDataInterface::Props.GetPropsByType(PropsType::Sling)) {
            const float odds = std::min(EggOdds::CatchChance(eggID, sling->Quality), 1.0f);
            if (Player().GetPropsCount(sling->ID) <= 0 || odds < kWorstOdds || odds <= bestOdds) continue;
            best = Shot{eggID, sling->ID};
            bestOdds = odds;
        }
        if (best) return best;
    }
    return std::nullopt;
}

// Room for a whole hunt is asked for before setting out, in either field, while the loop in Hunt
// goes on with a single free slot.
bool CanHunt() {
    return Plans::FreeRosterSlots() >= Catching::kCatchesPerHunt && PlanShot();
}

// A gold or diamond egg in the field takes precedence over the planned one, but the slingshot
// stays the one chosen for the plan.
int ChooseTarget(int plannedEggID) {
    for (const Ref<CatchCockItem>& carrier : Scenes::FindComponents<CatchCockItem>()) {
        if (carrier->EggID == Constant::Gold_Egg_ID || carrier->EggID == Constant::Diamond_Egg_ID)
            return carrier->EggID;
    }
    return plannedEggID;
}

// Answers whether the hunt goes on.
bool Shoot(Visitor& visitor, const Shot& shot) {
    Driver& hand = visitor.Hand();
    if (!Slingshot::WaitUntilReady(hand, 2)) return false;
    visitor.Tap(fmt::format("SlingWidget[{}]", shot.slingID - CatchDialog::kFirstSlingID));
    if (!Slingshot::ShootEgg(hand, ChooseTarget(shot.eggID), kWaitForBestEgg)) return true;

    const size_t before = Player().mCocks.size();
    // Either sign ends the wait: a larger roster means a catch, and a slingshot that is ready
    // again with the roster unchanged means a miss. If neither comes in time, the hunt is given
    // up.
    const auto hasLanded = [&] { return Player().mCocks.size() > before || Slingshot::WaitUntilReady(hand, 0); };
    hand.Step();
    if (!hand.WaitUntil(hasLanded, 3)) return false;
    // A miss lets the hunt go on but adds nothing to the diary, so only real catches count towards
    // the visit's total.
    if (Player().mCocks.size() == before) return true;
    ++visitor.diary.catchesThisVisit;
    ++visitor.diary.deeds[TaskType::CatchCockOnce];
    visitor.Tap("CatchCockInfoDialog > @ok");
    // This reward does not follow every catch, so it is only looked for briefly and its absence is
    // no failure.
    if (hand.TryReach("TakeReward", 0.2f)) visitor.Tap("TakeReward");
    return true;
}

void Hunt(Visitor& visitor, std::string_view entrance, int catches) {
    // The limit is a total for the visit, not for this hunt: with 2 caught already and 4 more
    // wanted, the loop stops at 6.
    const int enough = visitor.diary.catchesThisVisit + catches;
    visitor.Enter("BuildCatch", Constant::CatchScene);
    visitor.Tap(entrance);
    visitor.Await([&] { return Slingshot::WaitUntilReady(visitor.Hand(), 0); }, "the field");
    // The plan is made afresh for each shot, since stock, roster and the wish for a mecha base may
    // all have changed with the last one.
    for (auto shot = PlanShot(); shot && Plans::FreeRosterSlots() > 0; shot = PlanShot()) {
        visitor.YieldToTutorial();
        if (!Shoot(visitor, *shot) || visitor.diary.catchesThisVisit >= enough) break;
    }
}

}  // namespace

void Errands::UpgradeEggHill(Visitor& visitor) {
    if (!Plans::CanUpgrade(BuildingType::Catch)) return;
    visitor.Enter("BuildCatch", Constant::CatchScene);
    visitor.Tap("@upgradeLevelCatch");
    visitor.Repeat(
        "an upgrade", "the egg hill's level", [] { return Plans::CanUpgrade(BuildingType::Catch); },
        [] { return Player().mCatchLevel; }, [&] { visitor.Tap("CacthUpgradeLevelDialog > @upgradeLevelCatch"); });
}

// Wild roosters cannot lead a breeding, so the wild only makes up the numbers.
void Errands::HuntInTheWild(Visitor& visitor) {
    constexpr size_t kEnoughRoosters = 18;
    if (Player().mCocks.size() < kEnoughRoosters && Player().mCatchEnergy > 0 && CanHunt())
        Hunt(visitor, "@entry1", Catching::kCatchesPerHunt);
}

void Errands::HuntInForbiddenArea(Visitor& visitor) {
    const int catches = kCatchesPerVisit - visitor.diary.catchesThisVisit;
    if (IsForbiddenAreaOpen() && catches > 0 && CanHunt()) Hunt(visitor, "@entry2", catches);
}

}  // namespace gf
