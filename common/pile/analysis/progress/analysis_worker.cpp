/*
 * Runs the body on a thread, stores its result before the finished flag, then wakes the waiters
 * and calls the completion last.
 */
#include "common/pile/analysis/progress/analysis_worker.h"

PileAnalysisWorker::PileAnalysisWorker(PileAnalysisProgress& progress, Body body, Completion onDone)
    : progress_(progress) {
    thread_ = std::thread([this, body = std::move(body), onDone = std::move(onDone)] {
        const int result = body ? body(progress_) : 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            result_.store(result);
            finished_.store(true);
        }
        done_.notify_all();
        // This runs on the worker's own thread, so it must not join or destroy the worker; WaitFor
        // may return before it has run.
        if (onDone) onDone();
    });
}

PileAnalysisWorker::~PileAnalysisWorker() {
    // A finished run leaves the progress uncancelled. The join must follow, because destroying a
    // joinable std::thread terminates the program.
    if (!finished_.load()) progress_.RequestCancel();
    Join();
}

bool PileAnalysisWorker::WaitFor(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return done_.wait_for(lock, limit, [this] { return finished_.load(); });
}

void PileAnalysisWorker::Join() {
    if (thread_.joinable()) thread_.join();
}
