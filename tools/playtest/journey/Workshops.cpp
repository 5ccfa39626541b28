// The slingshot stall and the mecha workbench.
#include <fmt/core.h>

#include <algorithm>

#include "minigames/catching/field/CatchDialog.h"
#include "model/formulas/Prices.h"
#include "model/rules/CatchRules.h"
#include "model/rules/MechaRules.h"
#include "playtest/journey/Errands.h"
#include "playtest/journey/Plans.h"
#include "playtest/journey/Visitor.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using Plans::Player;

// Counts those held and those on order together.
constexpr int kSlingshotsWanted = 7;

// Safe to call before each tap at the stall: the building is tapped only while the dialog is not
// showing.
void OpenStall(Visitor& visitor) {
    if (!Visitor::Sees("PropHouseDialog")) visitor.Tap("BuildPropHouse");
}

// The plainest that is sure of the best egg, or else the best that the stall makes.
int PlanSlingshot() {
    // Eggs are ranked downwards, the lowest number being the best. The list must not be empty,
    // since min has no answer then.
    const int bestEgg = std::ranges::min(StaticDataInterface::Catch.GetCatchEggs(Player().mCatchLevel));
    const int best = StaticDataInterface::ProductionTable.GetMaxSling(Player().mSlingShotLevel);
    int id = CatchDialog::kFirstSlingID;
    while (id < best && EggOdds::CatchChance(bestEgg, StaticDataInterface::Props.GetProps(id)->Quality) < 1) ++id;
    // The loop walks up consecutive ids and stops at the first whose chance reaches 1. If the
    // first two fall short and the third does not, the third is returned; if none is certain, best
    // is.
    return id;
}

// With 3 held and a queue whose goal is 4 the sum is 7, which meets the target, and
// OrderSlingshots stops. A slingshot without a queue counts only what is held.
int HeldOrOrdered(int slingID) {
    const SlingShotInfo* queue = FindValue(Player().mSlingShotInfos, slingID);
    return Player().GetPropsCount(slingID) + (queue ? queue->goalCount : 0);
}

bool CanPayFor(int slingID) {
    return Player().mGold >=
           GameFunction::GetMakeSlingshotRealPrice(StaticDataInterface::Props.GetProps(slingID)->Price);
}

void Order(Visitor& visitor, int slingID) {
    OpenStall(visitor);
    // The buttons are numbered from 0 in order of id, so the first slingshot has index 0.
    visitor.Tap(fmt::format("CreatSlingShot[{}]", slingID - CatchDialog::kFirstSlingID));
}

}  // namespace

// Each round empties one finished queue, until none is left that has stopped working. Progress is
// the total over all slingshot types, because the tap takes whichever finished queue is found
// first and does not say which type it yields.
void Errands::CollectSlingshots(Visitor& visitor) {
    const auto isFinished = [](const SlingShotInfo& queue) { return !queue.IsWorking(); };
    const auto held = [] {
        int64_t count = 0;
        for (const Static_Props_t* sling : StaticDataInterface::Props.GetPropsByType(PropsType::Sling))
            count += Player().GetPropsCount(sling->ID);
        return count;
    };
    visitor.Repeat(
        "collecting a slingshot", "the slingshots held",
        [&] { return FindFirstValue(Player().mSlingShotInfos, isFinished) != nullptr; }, held,
        [&] {
            OpenStall(visitor);
            visitor.Tap("SlingShot > CompleteImage");
        });
}

void Errands::OrderSlingshots(Visitor& visitor) {
    if (Plans::CanUpgrade(BuildingType::PropsHouse)) {
        OpenStall(visitor);
        visitor.Tap("@LevelUp");
        visitor.Tap("@LVUP");
        visitor.Tap("PropHouseLevelUpDialog > @Exit");
    }
    const Static_GuideTask_t* quest = Plans::QuestFor(TaskType::MakeSlingshotOnce);
    // The quest's finish condition serves as the id of the slingshot to make. It is ordered once
    // per call, whatever the stock, if the gold suffices.
    if (quest && CanPayFor(quest->FinishCondition)) Order(visitor, quest->FinishCondition);
    // Chosen after the upgrade, so that the plan reads the stall level as it stands now.
    const int slingID = PlanSlingshot();
    visitor.Repeat(
        "an order", "the slingshots held or ordered",
        [slingID] { return HeldOrOrdered(slingID) < kSlingshotsWanted && CanPayFor(slingID); },
        [slingID] { return HeldOrOrdered(slingID); }, [&] { Order(visitor, slingID); });
}

void Errands::BuildMecha(Visitor& visitor) {
    const int64_t baseUID = Plans::MechaBase();
    // A base of 0 means that there is no rooster to build on. The recipe is looked up only once a
    // mecha is known to be wanted.
    if (!Plans::WantsMecha() || baseUID == 0 || !ApiHelper::CockComboPropsIsEnough(Plans::MechaRecipe().CockId, false))
        return;
    visitor.Tap("@comboCock");
    visitor.Tap("@AddCock");
    visitor.Pick(baseUID, "@onMech");
    visitor.Tap("@Synthesis");
    visitor.Tap("@Ok");
    visitor.Tap("MechaWorkbenchDialog > @Quit");
    // Noted last, so an interruption on the way leaves the module unmarked.
    visitor.diary.usedModules.insert(OpenModuleType::Combo);
}

}  // namespace gf
