// The worker of the pile-foundation analysis: its waits end, the counts reach the callback, the
// cancel request reaches the analysis, and destroying a running worker stops and joins it.

#include "common/pile/analysis/progress/analysis_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

namespace analysis_worker_test {

using namespace std::chrono_literals;

TEST(PileAnalysisWorker, ReadyWaitEndsWithoutAWindowAndCountsReachTheCallback) {
    std::mutex mutex;
    std::vector<int> seen;
    PileAnalysisProgress progress([&](int direction, int index, int count) {
        std::lock_guard<std::mutex> lock(mutex);
        seen.insert(seen.end(), {direction, index, count});
    });
    std::atomic<bool> wasReady{true};
    PileAnalysisWorker worker(progress, [&](PileAnalysisProgress& p) {
        wasReady = p.WaitUntilReady(20ms);  // nobody sets it ready: the wait ends all the same
        p.PostCounts(1, 2, 5);
        return 1;
    });
    ASSERT_TRUE(worker.WaitFor(5s));
    worker.Join();
    EXPECT_EQ(worker.Result(), 1);
    EXPECT_FALSE(wasReady);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 5}));
}

TEST(PileAnalysisWorker, ReadyReleasesTheWaitAndCompletionIsCalled) {
    PileAnalysisProgress progress;
    std::atomic<bool> completed{false};
    PileAnalysisWorker worker(
        progress, [](PileAnalysisProgress& p) { return p.WaitUntilReady(10s) ? 1 : 0; }, [&] { completed = true; });
    progress.SetReady();
    ASSERT_TRUE(worker.WaitFor(5s));
    EXPECT_EQ(worker.Result(), 1);
    worker.Join();
    EXPECT_TRUE(completed);
}

TEST(PileAnalysisWorker, DestroyingARunningWorkerCancelsIt) {
    PileAnalysisProgress progress;
    std::atomic<bool> sawCancel{false};
    {
        PileAnalysisWorker worker(progress, [&](PileAnalysisProgress& p) {
            // An analysis polls between its cases; here it polls with short waits until cancelled.
            for (int i = 0; i < 1000 && !p.IsCancelled(); ++i) p.WaitUntilReady(5ms);
            sawCancel = p.IsCancelled();
            return sawCancel ? 0 : 1;
        });
        EXPECT_FALSE(worker.WaitFor(10ms));
    }
    EXPECT_TRUE(sawCancel);
    EXPECT_TRUE(progress.IsCancelled());
}

}  // namespace analysis_worker_test
