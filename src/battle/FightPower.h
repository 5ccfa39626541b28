#pragma once

#include "model/formulas/Stats.h"
#include "model/records/CockInfo.h"

namespace gf {

// The fight power of an opponent's record; 0 for an unknown species.
inline int FightPowerOf(const CockInfo& cock) {
    const CockProperty* stats = cock.GetRealData();
    if (!stats) return 0;
    return GameFunction::GetCockBaseFightPower(stats->hp, stats->attack, stats->defense, stats->momentum, cock.talents);
}

}  // namespace gf
