/*
 * Completes tasks and registers coroutine frames with the fight's root, which frees those still
 * suspended.
 */
#include "combat/engine/core/Task.h"

#include "combat/engine/core/MasterEntity.h"
#include "engine/core/Log.h"

#include <utility>

namespace gf::Brav::Combat {

Task Task::Pending() {
    return {};
}

void Task::Complete(bool result) const {
    if (mState->result) {
        return;
    }
    // Set before resuming, because await_resume reads it; a nested Complete then returns early.
    mState->result = result;
    for (const std::coroutine_handle<> waiter : std::exchange(mState->waiters, {})) {
        waiter.resume();
    }
}

Task Task::promise_type::get_return_object() {
    mWorld.mCoroutineFrames.insert(std::coroutine_handle<promise_type>::from_promise(*this).address());
    return mTask;
}

Task::promise_type::~promise_type() {
    mWorld.mCoroutineFrames.erase(std::coroutine_handle<promise_type>::from_promise(*this).address());
}

// A coroutine that throws still completes its task, with false, so its waiters go on.
void Task::promise_type::unhandled_exception() {
    Guarded("combat: ", [] { throw; });
    mTask.Complete(false);
}

}  // namespace gf::Brav::Combat
