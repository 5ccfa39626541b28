// The training ground.
#include <fmt/core.h>

#include <algorithm>

#include "framework/Constant.h"
#include "model/formulas/Eligibility.h"
#include "model/records/CockInfo.h"
#include "playtest/journey/Errands.h"
#include "playtest/journey/Plans.h"
#include "playtest/journey/Visitor.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using Plans::Player;

void TapSlot(Visitor& visitor, int slot) {
    visitor.Tap(fmt::format("TrainSlotItem[{}]", slot));
}

// A price of 0 or less means that no slot is for sale, and slots beyond the team's size are not
// bought. cmp_less compares correctly even if the two counts differ in signedness.
bool CanBuySlot() {
    const int price = StaticDataInterface::CockSlot.GetTrainSlotPrice(Player().mTrainSlotNumber);
    return price > 0 && price <= Player().mDiamond && std::cmp_less(Player().mTrainSlotNumber, Plans::kTeamSize);
}

// Experience is paid only to a player who looks in.
bool HasExperienceWaiting() {
    constexpr int kWorthALook = 600;
    // Exactly 600 is not yet enough, and one slot above it is reason for a visit.
    return FindFirstValue(Player().mTrainCocks,
                          [](const TrainCockInfo& slot) { return slot.normalSpeedTime > kWorthALook; });
}

// Of those who train or could, one for each slot: the team's youngest first, then the best of the rest.
std::vector<int64_t> PlanPupils() {
    Plans::Flock flock = Plans::Team();
    // The sort is stable, so team members of equal level keep the order that Plans::Team gave
    // them.
    std::ranges::stable_sort(flock, {}, &MyCockInfo::level);
    std::ranges::copy(Plans::Spares(), std::back_inserter(flock));
    std::vector<int64_t> pupils;
    for (const auto& cock : flock) {
        // The list never outgrows the slots owned, and without slots it is empty.
        if (std::ssize(pupils) == Player().mTrainSlotNumber) break;
        // Roosters already in a slot count as well, or they would drop out of the plan and
        // SeatPupils would give their slots away.
        if (Player().FindTrainSlot(cock->UID) || GameFunction::IsCockCanTrain(cock->UID, false))
            pupils.push_back(cock->UID);
    }
    return pupils;
}

bool IsWaiting(int64_t pupil) {
    return !Player().FindTrainSlot(pupil);
}

// The plan is made once, but who still waits is looked up anew for each slot. Say the plan is A
// and B, slot 0 holds B and slot 1 holds C: slot 0 is left alone and slot 1 goes to A.
void SeatPupils(Visitor& visitor) {
    const std::vector<int64_t> pupils = PlanPupils();
    for (int slot = 0; slot < Player().mTrainSlotNumber; ++slot) {
        const TrainCockInfo* seated = FindValue(Player().mTrainCocks, slot);
        const auto waiting = std::ranges::find_if(pupils, IsWaiting);
        if (waiting == pupils.end() || (seated && std::ranges::count(pupils, seated->cockUID) > 0)) continue;
        TapSlot(visitor, slot);
        visitor.Pick(*waiting, "@onTrain");
        // The slot is read again after the picker closes, so the deed counts only if the pupil was
        // really seated.
        if (!IsWaiting(*waiting)) ++visitor.diary.deeds[TaskType::TrainCockOnce];
        visitor.diary.usedModules.insert(OpenModuleType::Train);
    }
}

}  // namespace

void Errands::Train(Visitor& visitor) {
    if (!GameFunction::IsModuleOpen(OpenModuleType::Train)) return;
    // Entering the scene costs time, so the visit is made only if at least one of these reasons
    // holds.
    if (!HasExperienceWaiting() && !CanBuySlot() && !Plans::CanUpgrade(BuildingType::Train) &&
        std::ranges::none_of(PlanPupils(), IsWaiting))
        return;
    visitor.Enter("BuildTrain", Constant::TrainScene);
    if (CanBuySlot()) {
        // Slots count from 0, so the number owned is the index of the first one not owned: with 3
        // slots, 0 to 2 are taken and 3 is tapped.
        TapSlot(visitor, Player().mTrainSlotNumber);
        visitor.Tap("PopOk");
    }
    if (Plans::CanUpgrade(BuildingType::Train)) {
        visitor.Tap("@upgrade");
        visitor.Tap("@upLevel");
        visitor.Tap("TrainUpgradeLevelDialog > @close");
    }
    // Seating comes last so that the plan can fill a slot bought just above.
    SeatPupils(visitor);
}

}  // namespace gf
