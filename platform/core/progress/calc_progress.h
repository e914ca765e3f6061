#pragma once
// What a long calculation on its worker thread shares with the window that shows its progress: the
// latest step text and case counts that the worker posts, the cancel request that the window makes,
// the window's word that it is ready to show, and whether a window is open that can answer the
// worker's questions. The worker never waits on the window without a limit and the window never
// reads a text while the worker replaces it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace platform {

// The counts of a progress line: the kind (a direction, or the current sub-step), the zero-based
// index of the current case, the number of cases and the number of sub-steps.
struct CalcProgressCounts {
    int kind = 0;
    int caseIndex = 0;
    int caseCount = 0;
    int subStepTotal = 0;
};

class CalcProgress {
public:
    // Called on the worker's thread after every post; a window hands the notice to its own thread.
    using Listener = std::function<void()>;

    explicit CalcProgress(Listener onPost = {}) : onPost_(std::move(onPost)) {}
    CalcProgress(const CalcProgress&) = delete;
    CalcProgress& operator=(const CalcProgress&) = delete;

    // The window: it shows the progress from now on.
    void SetReady();
    bool IsReady() const { return ready_.load(); }
    // The worker: waits until the window is ready, at most `limit`; true when it is. Posts made
    // before are kept all the same, so a worker that gives up waiting loses nothing.
    bool WaitUntilReady(std::chrono::milliseconds limit);

    void PostText(std::string text);
    void PostCounts(const CalcProgressCounts& counts);
    std::string GetText() const;
    CalcProgressCounts GetCounts() const;
    // How many posts were made so far: a window that looks from time to time sees whether anything
    // new came (and, while it is 0, that nothing came yet).
    unsigned PostCount() const { return posts_.load(); }

    // The window's Cancel button; the worker polls and stops at its next check.
    void RequestCancel() { cancelled_.store(true); }
    bool IsCancelled() const { return cancelled_.load(); }

    // Whether a window is open that shows this progress and answers the worker's questions (its
    // thread runs the events that carry them). A worker's question waits only while it is.
    void SetWindowOpen(bool open) { windowOpen_.store(open); }
    bool IsWindowOpen() const { return windowOpen_.load(); }

private:
    void Notify();

    Listener onPost_;
    std::atomic<bool> ready_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> windowOpen_{false};
    std::atomic<unsigned> posts_{0};
    mutable std::mutex mutex_;
    std::condition_variable readyChanged_;
    std::string text_;
    CalcProgressCounts counts_;
};

// The progress of the calculation that runs on the calling thread (a CalcWorker's thread, while its
// body runs); null on any other thread.
CalcProgress* CurrentThreadProgress();
void SetCurrentThreadProgress(CalcProgress* progress);

}  // namespace platform
