#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace gf {

class PropsWidget;
struct Static_Gamelevel_t;

// Shows a single share of the level's reward, whatever the drop chance, and hides the icons left over.
void ShowLevelReward(const std::vector<Ref<PropsWidget>>& icons, const Static_Gamelevel_t& level, bool withExperience);

}  // namespace gf
