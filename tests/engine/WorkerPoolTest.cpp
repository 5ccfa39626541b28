#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace gf {
namespace {

// A frame's work is shared by starting it on several threads, which must run it side by side; and what the task uses
// lives in the caller's scope, so the crew must not let it go before every run of it is done.
TEST(WorkerPoolTest, ACrewRunsItsTaskSideBySideAndWaitsForEveryRun) {
    WorkerPool pool(3);
    for (const int asked : {0, 1, 3, 5}) {
        const int runs = std::min(asked, pool.Size());
        for (int round = 0; round < 20; ++round) {
            std::mutex lock;
            std::condition_variable allStarted;
            int started = 0, alone = 0;
            std::atomic<int> finished = 0;
            {
                const WorkerPool::Crew crew = pool.Start(asked, [&] {
                    {
                        std::unique_lock guard(lock);
                        if (++started == runs) allStarted.notify_all();
                        alone += !allStarted.wait_for(guard, std::chrono::seconds(10), [&] { return started == runs; });
                    }
                    std::this_thread::sleep_for(std::chrono::microseconds(round % 4 * 200));
                    ++finished;
                });
            }
            EXPECT_EQ(finished, runs) << asked << " asked";
            EXPECT_EQ(alone, 0) << asked << " asked";
        }
    }
}

}  // namespace
}  // namespace gf
