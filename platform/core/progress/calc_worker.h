#pragma once
// One long calculation on its own thread. The creator starts it, may wait for it with a limit (the
// window instead learns of the end through the completion notice), and reads its result once it
// has finished; destroying the worker asks the calculation to stop and waits for its thread.

#include "platform/core/progress/calc_progress.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class CalcWorker {
public:
    // The calculation; its return value is the worker's result. Without a body, or when the body
    // throws, the result is 0 (the calculations' failure) and the completion notice comes all the
    // same, so that a window waiting for it never waits for ever.
    using Body = std::function<int(CalcProgress&)>;
    // Called on the worker's thread once the result is stored (a window closes itself on it).
    using Completion = std::function<void()>;

    CalcWorker(CalcProgress& progress, Body body, Completion onDone = {});
    ~CalcWorker();
    CalcWorker(const CalcWorker&) = delete;
    CalcWorker& operator=(const CalcWorker&) = delete;

    // True when the calculation has finished within the limit.
    bool WaitFor(std::chrono::milliseconds limit);
    bool IsFinished() const { return finished_.load(); }
    // Waits for the thread to end. A calculation always ends: its loops are bounded and it stops
    // at the cancel request.
    void Join();
    // The calculation's return value; 0 until it has finished.
    int Result() const { return result_.load(); }
    // True when the calculation ended by an exception (its result is then 0).
    bool Threw() const { return threw_.load(); }

private:
    CalcProgress& progress_;
    std::atomic<int> result_{0};
    std::atomic<bool> finished_{false};
    std::atomic<bool> threw_{false};
    std::mutex mutex_;
    std::condition_variable done_;
    std::thread thread_;
};

// Who shows the progress while a worker runs: a window, modal until the worker's completion notice
// closes it (the window sets the progress ready once it shows, and hands the notice to its own
// thread). While it shows, its thread runs the events that carry the worker's questions to the
// user; RunOnWorker marks the progress's window open for that time.
class CalcProgressHost {
public:
    virtual ~CalcProgressHost() = default;
    // On the creator's thread: returns once the completion notice has come (or once the window has
    // closed; a question the worker asks after that is answered as if its box had been closed).
    virtual void ShowUntilDone(CalcProgress& progress, CalcWorker& worker) = 0;
    // On the worker's thread, once its result is stored.
    virtual void NotifyDone() = 0;
};

// Runs body on a worker thread and returns its result after the thread has ended. Without a host
// nothing is shown: the progress is ready at once, the caller waits for the worker, and no window
// is open to answer the worker's questions.
int RunOnWorker(CalcProgress& progress, CalcWorker::Body body, CalcProgressHost* host);

// True while RunOnWorker runs a calculation anywhere in the program: the document it works on must
// stay, so the main window refuses to close meanwhile (a close request can reach it from the window
// manager while the progress window is modal).
bool IsCalculationRunning();

}  // namespace platform
