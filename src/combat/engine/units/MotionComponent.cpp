/*
 * Keeps one movement execution in a slot and passes position changes on to the owning unit.
 */
#include "combat/engine/units/MotionComponent.h"

#include "combat/engine/actions/ActionExecutionEntity.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/core/Log.h"

namespace gf::Brav::Combat {

void MotionComponent::ApplyMove(ActionMotionExecutionEntity& execution) {
    if (mCurMoveExecution) {
        Log::Warn("正在执行其他移动操作");
        StopMove();
    }
    mCurMoveExecution = &execution;
}

void MotionComponent::UnApplyMove(const ActionMotionExecutionEntity& execution) {
    // An execution that was already replaced must not free its successor's slot: if A is unapplied
    // after B took over, B stays current.
    if (mCurMoveExecution == &execution) mCurMoveExecution = nullptr;
}

void MotionComponent::StopMove() {
    ExecutionEntity::EndAndClear(mCurMoveExecution);
}

void MotionComponent::Move(Vec3 offset) {
    MovePosition(mOwnerUnit().mPosition() + offset);
}

void MotionComponent::MovePosition(Vec3 position) {
    mOwnerUnit().SetPosition(position);
}

}  // namespace gf::Brav::Combat
