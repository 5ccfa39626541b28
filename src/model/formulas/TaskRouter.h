#pragma once

#include <cstdint>
#include <vector>

#include "tables/GameEnums.h"

namespace gf {

// The one entry through which game events advance tasks.
namespace GameFunction {

// The one entry through which game events advance daily tasks, the main quest and achievements.
// `condition` qualifies the event (a quality, a generation, a building); `count` is how often or how much.
void ExecTaskEvent(TaskType taskType, int condition, int64_t count);
// Counts what the player already has toward a main-quest task that has just begun. Nothing happened in the
// game, so no daily task and no achievement takes a step.
void RefreshGuideTask(TaskType taskType, int condition);

// Seams for the tests: nothing in the game calls these.
// The types that ExecTaskEvent takes to at least one task system.
std::vector<TaskType> RoutedTaskTypes();

}  // namespace GameFunction

}  // namespace gf
