// The breeding house.
#include <fmt/core.h>

#include <algorithm>

#include "framework/Constant.h"
#include "model/formulas/Eligibility.h"
#include "model/rules/CockRules.h"
#include "playtest/journey/Errands.h"
#include "playtest/journey/Plans.h"
#include "playtest/journey/Visitor.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using Plans::Player;

// UIDs of the two parents: `main` goes into the first place, `assistant` into the second.
struct Pair {
    int64_t main = 0, assistant = 0;
};

// A member of the team, with a spare rooster of its own breed or else the weakest that will do.
std::optional<Pair> PlanPair() {
    Plans::Flock spares = Plans::Spares();
    // The loop below falls back on the first spare that will do, so the weakest must stand in
    // front.
    std::ranges::reverse(spares);
    for (const auto& main : Plans::Team()) {
        if (main->UID == Plans::MechaBase() || !GameFunction::IsCockCanMating(main->UID, 0, {0, 0}, false)) continue;
        std::optional<Pair> pair;
        for (const auto& spare : spares) {
            if (spare->UID == Plans::MechaBase() || ApiHelper::IsCockDispatch(spare->UID)) continue;
            if (!GameFunction::IsCockCanMating(spare->UID, 1, {main->UID, 0}, false)) continue;
            // The first eligible spare is kept as a fallback, and each later one of the same breed
            // replaces it. With spares A, B, C and D from the weakest up, of which B and D share
            // the breed, the choice goes from A to B to D.
            if (!pair || spare->IsSameBreed(*main)) pair = Pair{main->UID, spare->UID};
        }
        // The first team member that finds a partner settles the pair; the rest of the team is not
        // tried.
        if (pair) return pair;
    }
    return std::nullopt;
}

const MatingCockInfo* JobIn(int nest) {
    return FindFirstValue(Player().mMatingCocks, [nest](const MatingCockInfo& job) { return job.index == nest; });
}

// Does nothing when the house is already on the screen, so every step can call it without regard
// to the one before.
void GoToHouse(Visitor& visitor) {
    if (!Visitor::Sees("MatingScene")) visitor.Enter("BuildMating", Constant::MatingScene);
}

void TapNest(Visitor& visitor, int nest) {
    GoToHouse(visitor);
    visitor.Tap(fmt::format("MatingItem[{}]", nest));
}

void ImproveHouse(Visitor& visitor) {
    const int price = StaticDataInterface::CockSlot.GetMatingSlotPrice(Player().mMatingSlotNumber);
    if (price > 0 && price <= Player().mDiamond) {
        // Nests count from 0, so the number of nests owned is also the index of the next one for
        // sale: with two owned, nests 0 and 1, the tap goes to nest 2.
        TapNest(visitor, Player().mMatingSlotNumber);
        visitor.Tap("PopOk");
    }
    if (!Plans::CanUpgrade(BuildingType::Mating)) return;
    GoToHouse(visitor);
    visitor.Tap("@upgrade");
    visitor.Tap("@upLevel");
    visitor.Tap("MatingUpgradeLevelDialog > @close");
}

}  // namespace

void Errands::Hatch(Visitor& visitor) {
    for (int nest = 0; nest < Player().mMatingSlotNumber; ++nest) {
        // Passes over empty nests and those whose time is still running.
        if (!JobIn(nest) || JobIn(nest)->downTime > 0) continue;
        TapNest(visitor, nest);
        const size_t before = Player().mCocks.size();
        visitor.Tap("@CompleteMating");
        visitor.Tap("@finishMating");
        // The deed counts only if the flock has grown, while the module counts as used either way.
        if (Player().mCocks.size() > before) ++visitor.diary.deeds[TaskType::MatingOnce];
        visitor.diary.usedModules.insert(OpenModuleType::Mating);
    }
}

void Errands::Breed(Visitor& visitor) {
    if (!GameFunction::IsModuleOpen(OpenModuleType::Mating)) return;
    // Comes before the loop, so that a nest bought just now can be filled in the same visit.
    ImproveHouse(visitor);
    for (int nest = 0; nest < Player().mMatingSlotNumber; ++nest) {
        // A nest that still has a job, even a finished one, gets no pair. Each free nest is
        // planned anew, from the flock as the pairing before it left it.
        const std::optional<Pair> pair = JobIn(nest) ? std::nullopt : PlanPair();
        if (!pair) continue;
        TapNest(visitor, nest);
        visitor.Tap("@addFirst");
        visitor.Pick(pair->main, "@onMating");
        visitor.Tap("@addSecond");
        visitor.Pick(pair->assistant, "@onMating");
        visitor.Tap("@StartMating");
        visitor.Tap("MatingInfoDialog > @close");
    }
}

}  // namespace gf
