#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "model/records/PropsAmount.h"

namespace gf {

class PropsWidget;

// Gives each cost an icon, in order, and hides the icons that are left over.
void ShowCostIcons(const std::vector<Ref<PropsWidget>>& icons, const std::vector<PropsAmount>& costs);

}  // namespace gf
