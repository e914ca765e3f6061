/*
 * Wakes a waiting thread once the ready flag is set, and forwards case counts to a callback that
 * may be empty.
 */
#include "common/pile/analysis/progress/analysis_progress.h"

void PileAnalysisProgress::SetReady() {
    {
        // Setting the flag under the mutex keeps a waiter from missing the wake-up between its
        // test and its sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        ready_.store(true);
    }
    readyChanged_.notify_all();
}

bool PileAnalysisProgress::WaitUntilReady(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return readyChanged_.wait_for(lock, limit, [this] { return ready_.load(); });
}

void PileAnalysisProgress::PostCounts(int direction, int caseIndex, int caseCount) {
    if (onCounts_) onCounts_(direction, caseIndex, caseCount);
}
