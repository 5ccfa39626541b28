/*
 * Steps through an action list in a coroutine. RunSteps takes the steps in turn, and BeginStep
 * handles each as a jump, a tag, a delay or an action to start, returning a Task only if the list
 * has to wait. mNextStep is the cursor that Jump rewrites, and OnDestroy stops the loop along with
 * the action it is following.
 */
#include "combat/engine/actions/EventExecution.h"

#include <algorithm>

#include "combat/engine/actions/ActionBase.h"
#include "combat/engine/actions/ActionExecutionEntity.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/core/Log.h"
#include "framework/util/RandomHelper.h"

namespace gf::Brav::Combat {

ExecutionEntity* EventExecution::CreateFor(const EventData& eventData, const ExecData& execData, UnitEntity& executor) {
    if (eventData.ActionList.empty()) {
        Log::Warn("执行行为：未设置动作");
        return nullptr;
    }
    if (eventData.ActionList.size() == 1) return &eventData.ActionList.front()->CreateExecution(execData);
    return &executor.CreateChild<EventExecution>(eventData, execData);
}

Task EventExecution::RunSteps() {
    try {
        while (!mIsEnded && mNextStep < mEventData.ActionList.size()) {
            // The cursor moves on before the step begins, so that a Jump inside BeginStep can
            // overwrite it.
            if (const std::optional<Task> wait = BeginStep(*mEventData.ActionList[mNextStep++])) {
                co_await *wait;
                mJumpsWithoutWait.clear();
            }
            // An action that is not waited for is let go here: it runs on by itself, and OnDestroy
            // no longer ends it.
            mCurActionExecution = nullptr;
        }
    } catch (const std::exception& error) {
        // An exception, including the one from Jump, ends the list but still reaches EndExecute.
        Log::Exception("action list: ", error);
    }
    EndExecute();
}

std::optional<Task> EventExecution::BeginStep(const ActionBase& step) {
    // Jumps are tested before tags because a jump also passes as an ActionTag and would be skipped
    // as one.
    if (const auto* jump = dynamic_cast<const ActionGotoTag*>(&step)) {
        Jump(*jump);
        return std::nullopt;
    }
    if (dynamic_cast<const ActionTag*>(&step)) return std::nullopt;
    if (const auto* delay = dynamic_cast<const ActionDelayTime*>(&step)) {
        return WaitAsync(delay->IsRandomTime ? RandomHelper::RandomRange(delay->DelayTimeMin, delay->DelayTimeMax)
                                             : delay->DelayTime);
    }
    mCurActionExecution = &step.CreateExecution(mExecData);
    const Task finished = mCurActionExecution->BeginExecute();
    return step.mWaitEnd ? std::optional(finished) : std::nullopt;
}

void EventExecution::Jump(const ActionGotoTag& jump) {
    if (std::ranges::find(mJumpsWithoutWait, &jump) != mJumpsWithoutWait.end()) {
        throw std::logic_error("the action list loops through tag '" + jump.Tag + "' without ever waiting");
    }
    mJumpsWithoutWait.push_back(&jump);

    const auto& steps = mEventData.ActionList;
    const auto tag = std::ranges::find_if(steps, [&](const auto& step) {
        const auto* place = dynamic_cast<const ActionTag*>(step.get());
        return place && !dynamic_cast<const ActionGotoTag*>(place) && place->Tag == jump.Tag;
    });
    // mNextStep already points behind the jump, so with an unknown tag the list simply goes on
    // from there.
    if (tag == steps.end()) {
        Log::Warn("跳转标签失败:{}", jump.Tag);
        return;
    }
    mNextStep = static_cast<std::size_t>(tag - steps.begin()) + 1;
}

void EventExecution::OnDestroy() {
    // Set before the action is ended, so that RunSteps starts no further step if that resumes it.
    mIsEnded = true;
    EndAndClear(mCurActionExecution);
    ExecutionEntity::OnDestroy();
}

}  // namespace gf::Brav::Combat
