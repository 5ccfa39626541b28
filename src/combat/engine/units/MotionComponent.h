#pragma once

#include "combat/engine/units/UnitComponent.h"
#include "engine/core/Math.h"

namespace gf::Brav::Combat {

class ActionMotionExecutionEntity;

// Holds a unit's one running movement.
class MotionComponent : public UnitComponent {
public:
    // Makes `execution` the current movement, ending any other.
    void ApplyMove(ActionMotionExecutionEntity& execution);
    // Frees the slot if `execution` holds it.
    void UnApplyMove(const ActionMotionExecutionEntity& execution);
    void StopMove();

    void MovePosition(Vec3 position);

    ActionMotionExecutionEntity* mCurMoveExecution = nullptr;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void Move(Vec3 offset);
};

}  // namespace gf::Brav::Combat
