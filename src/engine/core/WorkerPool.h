#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace gf {

// Threads kept waiting for the work that a frame shares among the cores: starting threads for each such frame took
// longer than some of the work they were started for.
class WorkerPool {
public:
    // What was started on the pool: going out of scope, it waits until every thread that took the task has finished
    // it, so that the task may use what lives in the caller's scope.
    class Crew {
    public:
        Crew(Crew&&) = default;
        Crew& operator=(Crew&&) = delete;
        ~Crew();

    private:
        friend class WorkerPool;
        struct Shared;
        explicit Crew(std::shared_ptr<Shared> shared) : mShared(std::move(shared)) {}
        std::shared_ptr<Shared> mShared;
    };

    // The cores that the work is shared among: those this process may run on. More threads than these would take
    // turns on them, and the picture that a frame waits for longest would be drawn at a fraction of a core's speed.
    static int CoreCount();
    // As many threads as there are cores, less the calling thread, which works too.
    static WorkerPool& Shared();

    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Size() const { return static_cast<int>(mThreads.size()); }
    // Has `task` run `count` times, or as many times as there are threads if they are fewer, and returns at once. Each
    // run starts as soon as a thread is free, so runs started on an idle pool go side by side.
    [[nodiscard]] Crew Start(int count, std::function<void()> task);

private:
    void Serve(const std::stop_token& stop);

    std::mutex mLock;
    std::condition_variable_any mQueued;
    std::vector<std::shared_ptr<Crew::Shared>> mQueue;
    std::vector<std::jthread> mThreads;
};

}  // namespace gf
