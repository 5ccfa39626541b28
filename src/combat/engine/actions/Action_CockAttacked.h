#pragma once

#include "combat/engine/actions/ActionBase.h"

namespace gf::Brav::Combat {

// The reaction to a hit, started by the damage rule: a hit-stop, then a stagger or a knock-down. A rooster that is
// down has three tries to get up; after that the player's may be revived once per campaign fight, and any other dies.
struct Action_CockAttacked : ActionBase {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    // Left empty, as in an action list, it is the executor's opponent.
    UnitEntity* mAttackUnit = nullptr;
    int mDamage = 0;
    // Hp / MaxHP just before the hit.
    float mHpP = 1;
    AttackType mAttackType = AttackType::None;
    bool mIsCrit = false;
    Vec2 mAttackedPoint;
    float mExtraRepalLen = 0;
};

}  // namespace gf::Brav::Combat
