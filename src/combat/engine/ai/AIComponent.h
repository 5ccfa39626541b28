#pragma once

#include "combat/engine/units/UnitComponent.h"

namespace gf::Brav::Combat {

struct UnitAIDataConfig;

// Holds a unit's target. Deciding is left to a derived class.
class AIComponent : public UnitComponent {
public:
    void Setup() override;
    // Drops a target that is dead or gone.
    void Update(float dt) override;

    UnitEntity* mTargetUnit = nullptr;
    // Null unless the unit's record switches its AI on.
    const UnitAIDataConfig* mAIData = nullptr;
    bool mAIEnable = true;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Between the two bodies' edges, negative when they overlap; the largest float without a target.
    float mTargetDistance() const;
    // From centre to centre of the nearest enemy that can be hurt; the largest float without one.
    float mEnemyDistance() const;
};

class DefaultAIComponent : public AIComponent {};

}  // namespace gf::Brav::Combat
