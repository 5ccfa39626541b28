#pragma once

#include "combat/engine/actions/ActionBase.h"
#include "combat/engine/actions/ExecData.h"
#include "combat/engine/rooster/RoosterExecution.h"
#include "engine/core/Signal.h"

namespace gf::Brav::Combat {

// Base of the executions of actions. They hang under the root, so they outlive the unit that performs them unless
// their starter ends them.
class ActionExecutionEntity : public RoosterExecution {
public:
    // Takes over the context and finds the executor. Throws when the action's finder names no unit.
    ActionExecutionEntity& Assign(const ActionBase& action, const ExecData& execData);

    ExecData mExecData;

protected:
    void Executing() override { EndExecute(); }
};

// Base of the movements. A unit has one at a time: beginning a second ends the first.
class ActionMotionExecutionEntity : public ActionExecutionEntity {
public:
    Task BeginExecute() override;

protected:
    // Called on every physics step from Executing on, with the step in battle time.
    virtual void FixedUpdate(float dt) = 0;
    void OnDestroy() override;

private:
    Signal<float>::Token mFixedStep = 0;
};

// An execution with its own copy of its record, which it is therefore free to change.
template <class Record, class Base = ActionExecutionEntity>
class ActionExecution : public Base {
public:
    explicit ActionExecution(const Record& record) : mActionData(record) {}

protected:
    Record mActionData;
};

// The body of every ActionBase::CreateExecution.
template <class Execution, class Record>
ActionExecutionEntity& MakeExecution(const Record& record, const ExecData& execData) {
    return Entity::Create<Execution>(record).Assign(record, execData);
}

// Has `executor` perform an action built in code, against `target`, and returns the begun execution.
ActionExecutionEntity& StartAction(ActionBase& action, UnitEntity& executor, UnitEntity* target);
// The same against the executor's own target.
ActionExecutionEntity& StartAction(ActionBase& action, UnitEntity& executor);

}  // namespace gf::Brav::Combat
