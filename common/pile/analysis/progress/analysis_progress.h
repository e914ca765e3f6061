#pragma once
// What the level-1 analysis of a pile foundation shares with the window that shows its progress
// while it runs on a worker thread: the window's word that it shows, the case counts that the
// analysis posts (handed on to a callback, which a window passes to its own thread), and the
// cancel request of the window, which the analysis polls between its steps.
//
// No wait is without an end: the analysis waits for the window at most a given time and then goes
// on, and its loops are bounded, so a worker always finishes.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

class PileAnalysisProgress {
public:
    // Direction (0, 1), zero-based case index and case count of the case about to be analysed.
    using CountsCallback = std::function<void(int direction, int caseIndex, int caseCount)>;

    explicit PileAnalysisProgress(CountsCallback onCounts = {}) : onCounts_(std::move(onCounts)) {}
    PileAnalysisProgress(const PileAnalysisProgress&) = delete;
    PileAnalysisProgress& operator=(const PileAnalysisProgress&) = delete;

    // The window: it shows the progress from now on.
    void SetReady();
    bool IsReady() const { return ready_.load(); }
    // The analysis: waits until the window is ready, at most `limit`; true when it is.
    bool WaitUntilReady(std::chrono::milliseconds limit);

    // The analysis, on its thread: calls the callback.
    void PostCounts(int direction, int caseIndex, int caseCount);

    // The window's Cancel button; the analysis stops with failure at its next check.
    void RequestCancel() { cancelled_.store(true); }
    bool IsCancelled() const { return cancelled_.load(); }

private:
    CountsCallback onCounts_;
    std::atomic<bool> ready_{false};
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    std::condition_variable readyChanged_;
};

// The progress window of a calculation as the model sees it: what the window shows and the cancel
// request it makes. The window of the user interface holds one and passes it to the model.
class CCalcProgressDlg : public PileAnalysisProgress {
public:
    using PileAnalysisProgress::PileAnalysisProgress;
};
