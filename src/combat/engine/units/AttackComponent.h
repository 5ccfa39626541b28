#pragma once

#include "combat/engine/units/UnitComponent.h"

namespace gf::Brav::Combat {

// The cooldown between a unit's normal attacks. AttackSpeed 50 makes it run down 1.5 times as fast.
class AttackComponent : public UnitComponent {
public:
    void Update(float dt) override;

    static constexpr float GetTotalCoolTime() { return 2.0f; }
    void SetCoolTime(float interval) { mAttackIntervalTime = interval; }
    void ResetCoolTime() { SetCoolTime(GetTotalCoolTime()); }

    // Seconds left. The last step leaves it a little below 0.
    float mAttackIntervalTime = 0;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void ClearCoolTime() { SetCoolTime(0); }
};

}  // namespace gf::Brav::Combat
