/*
 * Works out a fighter's boosted stats on the first request and keeps them in fightProperty until
 * ClearRealData.
 */
#include "battle/FightCockInfo.h"
#include "model/formulas/Stats.h"
#include "model/records/CockInfo.h"
#include "tables/StaticConfig.h"

namespace gf {

const CockProperty* FightCockInfo::GetRealData() const {
    if (fightProperty) return &*fightProperty;
    const CockProperty* base = CockInfo::GetRealData();
    if (!base) return nullptr;
    const int morale = mIsBoostMorale ? StaticDataInterface::Configs.GetIntDataById("BoostMorale") : 0;
    // Summed only when nothing is kept, so a later change of mIsBoostMorale shows only after
    // ClearRealData.
    const float bonus = static_cast<float>(morale) + GameFunction::GetAddFightPowerBySample() +
                        static_cast<float>(GameFunction::GetAddFightPowerByAchievement());
    return &fightProperty.emplace(base->WithBonus(bonus));
}

void FightCockInfo::ClearRealData() {
    CockInfo::ClearRealData();
    fightProperty.reset();
}

}  // namespace gf
