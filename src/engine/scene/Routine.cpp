/*
 * Runs coroutines in steps by polling. Each co_await stores a test in the promise, and Advance
 * resumes the coroutine only once that test says the wait is over. An awaited routine is held in
 * the outer one's promise and advanced through the same test.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Time.h"

namespace gf {
namespace {

// Counts down the frames after the current one, on the given clock.
auto Countdown(float seconds, float (*delta)()) {
    return [seconds, delta, frame = Time::FrameCount()](bool atEndOfFrame) mutable {
        // The frame in which the wait began does not count, so even a wait of 0 lasts until the
        // next frame. With frames of 0.02, a wait of 0.05 ends on the third one after it.
        if (atEndOfFrame || Time::FrameCount() == frame) return false;
        seconds -= delta();
        return seconds <= 0;
    };
}

}  // namespace

Routine::~Routine() {
    if (mHandle) mHandle.destroy();
}

bool Routine::Advance(bool atEndOfFrame) {
    if (!mHandle || mHandle.done()) return true;
    promise_type& promise = mHandle.promise();
    if (promise.isWaitOver && !promise.isWaitOver(atEndOfFrame)) return false;
    mHandle.resume();
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    return mHandle.done();
}

using Promise = Routine::promise_type;

Promise::Awaiter Promise::await_transform(NextFrame) {
    return await_transform(WaitRealSeconds{0});
}

Promise::Awaiter Promise::await_transform(EndOfFrame) {
    isWaitOver = [](bool atEndOfFrame) { return atEndOfFrame; };
    return {false};
}

Promise::Awaiter Promise::await_transform(WaitSeconds wait) {
    isWaitOver = Countdown(wait.seconds, Time::Delta);
    return {false};
}

Promise::Awaiter Promise::await_transform(WaitRealSeconds wait) {
    isWaitOver = Countdown(wait.seconds, Time::RealDelta);
    return {false};
}

Promise::Awaiter Promise::await_transform(WaitUntil wait) {
    isWaitOver = [condition = wait.Take()](bool atEndOfFrame) { return !atEndOfFrame && condition(); };
    // A condition that already holds makes the awaiter ready, and the coroutine goes on without
    // suspending.
    return {isWaitOver(false)};
}

Promise::Awaiter Promise::await_transform(Routine routine) {
    inner = std::move(routine);
    // Capturing this is sound because the promise stays at one address in the coroutine's frame,
    // even when the Routine is moved.
    isWaitOver = [this](bool atEndOfFrame) { return inner.Advance(atEndOfFrame); };
    return {isWaitOver(false)};
}

}  // namespace gf
