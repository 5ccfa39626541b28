#pragma once

#include <cstddef>

#include "combat/engine/actions/ExecData.h"
#include "combat/engine/core/ExecutionEntity.h"

namespace gf::Brav::Combat {

struct ActionBase;
struct ActionGotoTag;
struct EventData;

// Runs a list of actions one after the other, with its tags, jumps and delays. The list must outlive the execution.
class EventExecution : public ExecutionEntity {
public:
    // What runs `eventData`, not yet begun: its only action by itself, or an EventExecution under `executor`.
    // Null, with a warning, for an empty list.
    static ExecutionEntity* CreateFor(const EventData& eventData, const ExecData& execData, UnitEntity& executor);

    EventExecution(const EventData& eventData, const ExecData& execData) : mEventData(eventData), mExecData(execData) {}

protected:
    void Executing() override { RunSteps(); }
    void OnDestroy() override;

private:
    Task RunSteps();
    // Starts a step. Gives what the list has to wait for, if anything.
    std::optional<Task> BeginStep(const ActionBase& step);
    // Moves mNextStep behind the jump's tag.
    void Jump(const ActionGotoTag& jump);

    const EventData& mEventData;
    ExecData mExecData;
    std::size_t mNextStep = 0;
    // The jumps taken since the list last waited. Meeting one of them again would never end.
    std::vector<const ActionGotoTag*> mJumpsWithoutWait;
    ExecutionEntity* mCurActionExecution = nullptr;
};

}  // namespace gf::Brav::Combat
