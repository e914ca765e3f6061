// Independent tasks on the kept helper threads: every task runs once whatever the number of threads,
// a task's exception reaches the caller, and a task that asks for tasks of its own runs them itself.

#include "platform/core/tasks/parallel_tasks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(ParallelTasks, EveryTaskRunsOnceWhateverTheThreads) {
    const struct {
        std::size_t count;
        unsigned maxThreads;
    } cases[] = {{0, 0}, {1, 0}, {7, 1}, {100, 0}, {100, 3}, {5, 64}, {1000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " tasks, at most " << c.maxThreads << " threads");
        for (int round = 0; round < 3; ++round) {
            std::vector<std::atomic<int>> runs(c.count);
            platform::RunTasksInParallel(c.count, [&](std::size_t i) { ++runs[i]; }, c.maxThreads);
            for (std::size_t i = 0; i < c.count; ++i) ASSERT_EQ(runs[i].load(), 1) << "task " << i << " in round " << round;
        }
    }
}

TEST(ParallelTasks, OneThreadIsTheCallersAlone) {
    const std::thread::id caller = std::this_thread::get_id();
    std::set<std::thread::id> seen;
    platform::RunTasksInParallel(50, [&](std::size_t) { seen.insert(std::this_thread::get_id()); }, 1);
    EXPECT_EQ(seen, std::set<std::thread::id>{caller});
}

TEST(ParallelTasks, ATasksExceptionReachesTheCallerAfterTheOthersEnded) {
    std::atomic<int> running{0};
    std::atomic<int> finished{0};
    EXPECT_THROW(platform::RunTasksInParallel(200,
                                              [&](std::size_t i) {
                                                  ++running;
                                                  if (i == 17) {
                                                      --running;
                                                      throw std::runtime_error("task 17");
                                                  }
                                                  std::this_thread::yield();
                                                  --running;
                                                  ++finished;
                                              }),
                 std::runtime_error);
    EXPECT_EQ(running.load(), 0) << "a task was still running when the exception reached the caller";
    EXPECT_LT(finished.load(), 200);
    // The helpers serve the next tasks after a failure.
    std::atomic<int> runs{0};
    platform::RunTasksInParallel(64, [&](std::size_t) { ++runs; });
    EXPECT_EQ(runs.load(), 64);
}

TEST(ParallelTasks, ATaskThatAsksForTasksRunsThemItself) {
    std::atomic<int> inner{0};
    platform::RunTasksInParallel(8, [&](std::size_t) { platform::RunTasksInParallel(10, [&](std::size_t) { ++inner; }); });
    EXPECT_EQ(inner.load(), 80);
}

TEST(ParallelTasks, CallersOnSeveralThreadsEachGetTheirTasksRun) {
    std::vector<std::atomic<int>> sums(4);
    std::vector<std::thread> callers;
    for (std::size_t k = 0; k < sums.size(); ++k)
        callers.emplace_back([&sums, k] {
            for (int round = 0; round < 20; ++round)
                platform::RunTasksInParallel(25, [&sums, k](std::size_t) { ++sums[k]; });
        });
    for (std::thread& caller : callers) caller.join();
    for (std::size_t k = 0; k < sums.size(); ++k) EXPECT_EQ(sums[k].load(), 500) << "caller " << k;
}

}  // namespace
