#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace gf {
namespace {

// A frame's work is shared by starting it on several threads, which must run it side by side; and what the task uses
// lives in the caller's scope, so the crew must not let it go before every run of it is done.
TEST(WorkerPoolTest, ACrewRunsItsTaskSideBySideAndWaitsForEveryRun) {
    WorkerPool pool(3);
    for (const int asked : {0, 1, 3, 5}) {
        const int runs = std::min(asked, pool.Size());
        for (int round = 0; round < 20; ++round) {
            std::atomic<int> started = 0, finished = 0, alone = 0;
            {
                const WorkerPool::Crew crew = pool.Start(asked, [&] {
                    ++started;
                    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
                    while (started < runs && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
                    alone += started < runs;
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
