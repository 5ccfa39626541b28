#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace gf {

// What a routine can `co_await`, besides another routine.
struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};
// Asked at once and then every frame.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : mCondition(std::move(condition)) {}
    std::function<bool()> Take() { return std::move(mCondition); }

private:
    std::function<bool()> mCondition;
};

// A coroutine that Component::StartRoutine runs, or that another routine awaits:
//
//     Routine Egg::Hatch() {
//         co_await WaitSeconds{0.5f};
//         co_await Wobble(3);
//     }
//
// It stands still while its component's node is inactive and ends with the component. Take parameters by value, and
// never make a capturing lambda a coroutine: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(mHandle, other.mHandle);
        return *this;
    }
    ~Routine();

    // Runs on if the wait is over and answers whether the routine has ended. Its exceptions come out here.
    bool Advance(bool atEndOfFrame);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : mHandle(handle) {}

    std::coroutine_handle<promise_type> mHandle;
};

struct Routine::promise_type {
    struct Awaiter {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Awaiter await_transform(NextFrame);
    Awaiter await_transform(EndOfFrame);
    Awaiter await_transform(WaitSeconds wait);
    Awaiter await_transform(WaitRealSeconds wait);
    Awaiter await_transform(WaitUntil wait);
    Awaiter await_transform(Routine routine);

    // Says whether the current wait is over; empty before the first run.
    std::function<bool(bool atEndOfFrame)> isWaitOver;
    Routine inner;
    std::exception_ptr error;
};

}  // namespace gf
