#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

namespace gf::Brav::Combat {

class Entity;
class MasterEntity;

// Something a fight can wait for: a timer, an execution, or a coroutine. `co_await task` gives a bool.
//
// A member function of an entity that returns Task is a coroutine. It runs up to its first wait inside the call, may
// be left to run on its own, and resumes inside the very call that completes what it waits for. A wait that never
// completes just leaves it suspended; its frame is freed with the fight. So: take parameters by value, and keep game
// logic out of the destructors of its locals.
class Task {
public:
    class promise_type;

    // A task that completes when Complete is called on it or on a copy.
    static Task Pending();

    // Resumes whoever waits, before returning. Only the first call counts.
    void Complete(bool result) const;

    bool await_ready() const { return mState->result.has_value(); }
    void await_suspend(std::coroutine_handle<> waiter) const { mState->waiters.push_back(waiter); }
    bool await_resume() const { return *mState->result; }

private:
    struct State {
        std::optional<bool> result;
        std::vector<std::coroutine_handle<>> waiters;
    };

    Task() = default;

    std::shared_ptr<State> mState = std::make_shared<State>();
};

class Task::promise_type {
public:
    template <class Owner, class... Arguments>
    explicit promise_type(Owner& owner, const Arguments&...) : mWorld(owner.World()) {}
    ~promise_type();

    Task get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() { mTask.Complete(true); }
    void unhandled_exception();

private:
    MasterEntity& mWorld;
    Task mTask;
};

}  // namespace gf::Brav::Combat
