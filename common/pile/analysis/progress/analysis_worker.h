#pragma once
// One pile-foundation analysis on its own thread, started by the creator of the worker. The creator
// waits with a limit, or learns of the end through the completion callback (a window closes itself
// on it), and reads the result once the worker has finished. Destroying the worker asks the
// analysis to stop and waits for its thread, which ends at the next cancel check.

#include "common/pile/analysis/progress/analysis_progress.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class PileAnalysisWorker {
public:
    // The analysis; its return value (1 success, 0 failure) is the worker's result.
    using Body = std::function<int(PileAnalysisProgress&)>;
    // Called on the worker's thread once the result is stored.
    using Completion = std::function<void()>;

    PileAnalysisWorker(PileAnalysisProgress& progress, Body body, Completion onDone = {});
    ~PileAnalysisWorker();
    PileAnalysisWorker(const PileAnalysisWorker&) = delete;
    PileAnalysisWorker& operator=(const PileAnalysisWorker&) = delete;

    // True when the analysis has finished within the limit.
    bool WaitFor(std::chrono::milliseconds limit);
    bool IsFinished() const { return finished_.load(); }
    void Join();
    // The analysis' return value; 0 until it has finished.
    int Result() const { return result_.load(); }

private:
    PileAnalysisProgress& progress_;
    std::atomic<int> result_{0};
    std::atomic<bool> finished_{false};
    std::mutex mutex_;
    std::condition_variable done_;
    std::thread thread_;
};
