/*
 * Binds an action's execution to its context and executor, and ties movements to the physics step.
 * StartAction is the short way in for actions built in code: it names the executor, creates the
 * execution and begins it.
 */
#include "combat/engine/actions/ActionExecutionEntity.h"

#include "combat/engine/BattleContext.h"
#include "combat/engine/units/MotionComponent.h"
#include "combat/engine/units/UnitEntity.h"

namespace gf::Brav::Combat {

ActionExecutionEntity& ActionExecutionEntity::Assign(const ActionBase& action, const ExecData& execData) {
    mExecData = execData;
    mExecutor = execData.GetUnit(action.mExcutorUnit);
    if (!mExecutor)
        throw std::logic_error("action '" + action.Label() + "' has no executor: check mExcutorUnit.mReason");
    return *this;
}

Task ActionMotionExecutionEntity::BeginExecute() {
    // The earlier movement has to stop before this one registers itself as the unit's current
    // movement.
    mExecutor->mMotionComponent->StopMove();
    mExecutor->mMotionComponent->ApplyMove(*this);
    mFixedStep = Battle().OnFixedUpdate.Add([this](float dt) {
        // The subscription lasts until OnDestroy, so steps that arrive between the end and the
        // teardown are dropped here.
        if (!mIsEnded) FixedUpdate(dt);
    });
    return ActionExecutionEntity::BeginExecute();
}

void ActionMotionExecutionEntity::OnDestroy() {
    Battle().OnFixedUpdate.Remove(mFixedStep);
    if (mExecutor) mExecutor->mMotionComponent->UnApplyMove(*this);
    ActionExecutionEntity::OnDestroy();
}

ActionExecutionEntity& StartAction(ActionBase& action, UnitEntity& executor, UnitEntity* target) {
    // This changes the caller's record, and must come before CreateExecution, whose Assign
    // evaluates the finder.
    action.mExcutorUnit.mSpecifyUnit = &executor;
    auto& execution = action.CreateExecution({.mBehaviorExcutorUnit = &executor, .mBehaviorInputUnit = target});
    execution.BeginExecute();
    return execution;
}

ActionExecutionEntity& StartAction(ActionBase& action, UnitEntity& executor) {
    return StartAction(action, executor, executor.Target());
}

}  // namespace gf::Brav::Combat
