#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

// What the journey's player makes of its state. Nothing here changes anything.
namespace gf::Plans {

using Flock = std::vector<std::shared_ptr<const MyCockInfo>>;

// A chapter rests that many winners.
inline constexpr size_t kTeamSize = 5;

inline const UserModel& Player() {
    return UserModel::Instance();
}

int Power(const MyCockInfo& cock);
// Of the first level not yet won.
int OpponentPower();
// Every rooster, the most promising first: levels can be made up for, growth and species cannot.
Flock Ranking();
// The head of the ranking, which is fed, trained and bred, and the rest of it.
Flock Team();
Flock Spares();
int FreeRosterSlots();

const Static_ComboCock_t& MechaRecipe();
// Whether the workbench is open and has yet to build anything.
bool WantsMecha();
// The rooster that is put by for the workbench, or 0.
int64_t MechaBase();

// The main quest's task, if it is of that type and still to be done.
const Static_GuideTask_t* QuestFor(TaskType type);

// Whether the player has the gold and the materials.
bool CanUpgrade(BuildingType building);
// Gold that is not put by for the egg hill's next level.
int64_t SpareGold();

}  // namespace gf::Plans
