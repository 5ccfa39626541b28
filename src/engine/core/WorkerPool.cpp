/*
 * Runs a task on waiting threads and lets the caller wait for its end. Start queues one record per
 * crew; Serve claims a run under the pool's lock, works unlocked, then counts it finished under
 * the record's own lock, which wakes the Crew's destructor.
 */
#include "engine/core/WorkerPool.h"

#include <sched.h>

#include <algorithm>

namespace gf {

struct WorkerPool::Crew::Shared {
    std::function<void()> task;
    // Of the pool's threads: those yet to take the task, and those that have not finished it.
    int untaken = 0;
    int unfinished = 0;
    std::mutex lock;
    std::condition_variable finished;
};

WorkerPool::Crew::~Crew() {
    // A moved-from Crew has nothing to wait for.
    if (!mShared) return;
    std::unique_lock lock(mShared->lock);
    mShared->finished.wait(lock, [this] { return mShared->unfinished == 0; });
}

int WorkerPool::CoreCount() {
    static const int count = [] {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(CPU_COUNT(&cores), 1);
        return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    }();
    return count;
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(CoreCount() - 1);
    return pool;
}

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i) mThreads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

WorkerPool::~WorkerPool() {
    for (std::jthread& thread : mThreads) thread.request_stop();
    mQueued.notify_all();
}

WorkerPool::Crew WorkerPool::Start(int count, std::function<void()> task) {
    auto shared = std::make_shared<Crew::Shared>();
    shared->task = std::move(task);
    // A pool without threads, as Shared is on one core, gives 0 runs: the task is never called, so
    // the caller must be able to do all the work.
    const int runs = std::clamp(count, 0, Size());
    shared->untaken = shared->unfinished = runs;
    if (runs > 0) {
        const std::scoped_lock lock(mLock);
        mQueue.push_back(shared);
    }
    for (int i = 0; i < runs; ++i) mQueued.notify_one();
    return Crew(std::move(shared));
}

void WorkerPool::Serve(const std::stop_token& stop) {
    for (;;) {
        std::shared_ptr<Crew::Shared> crew;
        {
            std::unique_lock lock(mLock);
            // After a stop request this still answers true while work is queued, so the queue is
            // emptied before the threads leave.
            if (!mQueued.wait(lock, stop, [this] { return !mQueue.empty(); })) return;
            crew = mQueue.front();
            // The task's last taker takes it off the queue; `untaken` is only changed under the pool's lock.
            if (--crew->untaken == 0) mQueue.erase(mQueue.begin());
        }
        // The task must not throw: an exception leaving the thread would end the process.
        crew->task();
        const std::scoped_lock lock(crew->lock);
        if (--crew->unfinished == 0) crew->finished.notify_all();
    }
}

}  // namespace gf
