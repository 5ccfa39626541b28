/*
 * Works out what the journey's player should want next, reading the live player model and the
 * static tables on every call. Nothing is cached, so an answer may change after any tap and
 * callers ask again instead of keeping it. Ranking is the base for the roster: Team takes its head
 * and Spares the remainder, so the two never overlap and together hold every rooster. The upgrade
 * and gold questions draw on the same building tables, and the mecha questions all rest on the
 * first recipe in its table.
 */
#include "playtest/journey/Plans.h"

#include <algorithm>

#include "battle/FightPower.h"
#include "model/formulas/Eligibility.h"
#include "model/formulas/Prices.h"
#include "model/formulas/Stats.h"
#include "model/records/CockInfo.h"
#include "model/rules/BuildingRules.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

// Scales the rooster's present power by how a sample stat grows between two levels. If the stat is
// 200 now and 300 at the other level, a power of 300 becomes 450. Only the ratio is used, which is
// why one fixed growth and stat serve for all. The cast comes first so that the division keeps its
// fraction.
double PowerAtLevel(const MyCockInfo& cock, int level) {
    constexpr int kAnyGrowth = 100, kAnyStat = 1000;
    const auto stat = [&](int at) { return GameFunction::GetCockProperty(cock.ID, kAnyGrowth, kAnyStat, at); };
    return static_cast<double>(Plans::Power(cock)) * stat(level) / stat(cock.level);
}

bool CanPay(int gold) {
    return Plans::Player().mGold >= GameFunction::GetArchitectureUpLevelRealPrice(gold);
}

}  // namespace

int Plans::Power(const MyCockInfo& cock) {
    return GameFunction::GetMyCockFightPower(cock.UID);
}

int Plans::OpponentPower() {
    const auto opponent = GameFunction::CreateEnemyCock(Player().mGameGroupID, Player().mGameLevelID);
    return opponent ? FightPowerOf(*opponent) : 0;
}

Plans::Flock Plans::Ranking() {
    int topLevel = 1;
    for (const auto& [uid, cock] : Player().mCocks) topLevel = std::max(topLevel, cock->level);
    std::vector<std::pair<double, std::shared_ptr<const MyCockInfo>>> ranked;
    // Each rooster is judged halfway between its own level and the highest one, rounded down: with
    // a top level of 10, one at level 5 is judged at 7. That credits a young rooster with part of
    // the levels it can still gain.
    for (const auto& [uid, cock] : Player().mCocks)
        ranked.emplace_back(PowerAtLevel(*cock, (cock->level + topLevel) / 2), cock);
    // A stable sort keeps equals in the roster's order, so separate calls for Team and Spares cut
    // the ranking at the same place.
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.first > b.first; });
    Flock flock;
    for (auto& [promise, cock] : ranked) flock.push_back(std::move(cock));
    return flock;
}

Plans::Flock Plans::Team() {
    Flock flock = Ranking();
    flock.resize(std::min(flock.size(), kTeamSize));
    return flock;
}

Plans::Flock Plans::Spares() {
    const Flock flock = Ranking();
    return {flock.begin() + static_cast<int>(std::min(flock.size(), kTeamSize)), flock.end()};
}

int Plans::FreeRosterSlots() {
    return Player().mCockSlotNumber - static_cast<int>(Player().mCocks.size());
}

const Static_ComboCock_t& Plans::MechaRecipe() {
    return StaticDataInterface::ComboCock.GetComboCock().front();
}

bool Plans::WantsMecha() {
    return GameFunction::IsModuleOpen(OpenModuleType::Combo) && !Player().mSampleCocks.contains(MechaRecipe().CockId);
}

int64_t Plans::MechaBase() {
    const auto isBase = [](const auto& cock) { return cock->ID == MechaRecipe().BasicsCock; };
    // Only the first rooster of the base species is put by. Further ones are treated like any
    // other and may be sold.
    const auto* base = FindFirstValue(Player().mCocks, isBase);
    return base && !Player().mSampleCocks.contains(MechaRecipe().CockId) ? (*base)->UID : 0;
}

const Static_GuideTask_t* Plans::QuestFor(TaskType type) {
    const GuideTaskInfo& quest = *Player().mGuideTaskInfo;
    const Static_GuideTask_t* task = StaticDataInterface::GuideTask.GetGuideTask(quest.mGuideTaskID);
    // A task that is complete but not yet claimed gives null too, so no errand repeats work
    // already done for it.
    return task && task->Type == Code(type) && quest.mGuideTaskStatus == TaskStatus::Pending ? task : nullptr;
}

bool Plans::CanUpgrade(BuildingType building) {
    namespace Tables = StaticDataInterface;
    switch (building) {
        case BuildingType::Catch:
            return GameFunction::BuildingCatchIsCanUpLevel() &&
                   CanPay(Tables::Catch.GetCatch(Player().mCatchLevel)->CostGold);
        case BuildingType::Mating:
            return GameFunction::BuildingMatingIsCanUpLevel() &&
                   CanPay(Tables::Mating.GetMating(Player().mMatintLevel)->CostGold);
        case BuildingType::Train:
            return GameFunction::BuildingTrainIsCanUpLevel() &&
                   CanPay(Tables::Train.GetTrain(Player().mTrainLevel)->CostGold);
        case BuildingType::PropsHouse:
            return GameFunction::BuildingPropsHouseIsCanUpLevel() &&
                   CanPay(Tables::ProductionTable.GetDataByLevel(Player().mSlingShotLevel)->CostGold);
        default: return false;
    }
}

int64_t Plans::SpareGold() {
    const int level = Player().mCatchLevel;
    const bool isTop = StaticDataInterface::Catch.IsMaxLevel(level);
    // The result is negative while the next level cannot be paid for: 300 gold against a cost of
    // 500 gives -200. At the top level nothing is reserved and all the gold is spare.
    return Player().mGold - (isTop ? 0 : StaticDataInterface::Catch.GetCatch(level)->CostGold);
}

}  // namespace gf
