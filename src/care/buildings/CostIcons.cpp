/*
 * Pairs costs with icons by index: with three icons and two costs the third is hidden, and costs
 * beyond the last icon go undrawn.
 */
#include "care/buildings/CostIcons.h"

#include "widgets/PropsWidget.h"

namespace gf {

void ShowCostIcons(const std::vector<Ref<PropsWidget>>& icons, const std::vector<PropsAmount>& costs) {
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i]->SetActive(i < costs.size());
        if (i < costs.size()) icons[i]->ShowMySelfNumber(costs[i].id, costs[i].count);
    }
}

}  // namespace gf
