#pragma once

#include "model/records/CockInfo.h"

namespace gf {

// The player's rooster for one fight. Its stats carry the morale boost and the atlas and achievement bonuses, and the
// talents added to it stay off the owned rooster.
class FightCockInfo : public CockInfo {
public:
    FightCockInfo() = default;
    explicit FightCockInfo(const CockInfo& cock) : CockInfo(cock) { CockInfo::ClearRealData(); }

    const CockProperty* GetRealData() const override;
    void ClearRealData() override;

    bool mIsBoostMorale = false;

private:
    mutable std::optional<CockProperty> fightProperty;
};

}  // namespace gf
