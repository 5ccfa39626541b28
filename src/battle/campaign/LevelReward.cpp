/*
 * Gathers a level's reward as gold, experience and props, in this order, and shows one on each
 * icon.
 */
#include "battle/campaign/LevelReward.h"

#include "framework/Constant.h"
#include "model/records/PropsAmount.h"
#include "tables/StaticConfig.h"
#include "tables/campaign/StaticGamelevel.h"
#include "widgets/PropsWidget.h"

namespace gf {

void ShowLevelReward(const std::vector<Ref<PropsWidget>>& icons, const Static_Gamelevel_t& level, bool withExperience) {
    std::vector<PropsAmount> reward;
    if (level.RewardGold > 0) reward.push_back({Constant::Gold_ID, level.RewardGold});
    if (withExperience) {
        const int perStamina = StaticDataInterface::Configs.GetIntDataById("PhysicalConvertExp");
        // At 10 experience per stamina, a level that costs 5 would show 50.
        reward.push_back({Constant::UserExp_ID, perStamina * level.CostPhysical});
    }
    std::ranges::copy(ParsePropsAmounts(level.RewardProps, level.RewardPropsCount), std::back_inserter(reward));

    for (size_t i = 0; i < icons.size(); ++i) {
        // With five icons and three rewards, the last two icons are hidden. Rewards beyond the
        // last icon are not shown.
        icons[i]->SetActive(i < reward.size());
        if (i < reward.size()) icons[i]->ShowPropNumber(reward[i].id, reward[i].count);
    }
}

}  // namespace gf
