#include "platform/core/progress/calc_worker.h"

#include <atomic>

namespace platform {

CalcWorker::CalcWorker(CalcProgress& progress, Body body, Completion onDone) : progress_(progress) {
    thread_ = std::thread([this, body = std::move(body), onDone = std::move(onDone)] {
        SetCurrentThreadProgress(&progress_);
        int result = 0;
        try {
            if (body) result = body(progress_);
        } catch (...) {
            // An exception may not leave the thread (that would end the program); the run counts
            // as failed and the window still learns that it has ended.
            threw_.store(true);
            result = 0;
        }
        SetCurrentThreadProgress(nullptr);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            result_.store(result);
            finished_.store(true);
        }
        done_.notify_all();
        if (onDone) onDone();
    });
}

CalcWorker::~CalcWorker() {
    if (!finished_.load()) progress_.RequestCancel();
    Join();
}

bool CalcWorker::WaitFor(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return done_.wait_for(lock, limit, [this] { return finished_.load(); });
}

void CalcWorker::Join() {
    if (thread_.joinable()) thread_.join();
}

namespace {
std::atomic<int> g_running{0};

struct RunningCalculation {
    RunningCalculation() { ++g_running; }
    ~RunningCalculation() { --g_running; }
    RunningCalculation(const RunningCalculation&) = delete;
    RunningCalculation& operator=(const RunningCalculation&) = delete;
};
}  // namespace

bool IsCalculationRunning() { return g_running.load() > 0; }

int RunOnWorker(CalcProgress& progress, CalcWorker::Body body, CalcProgressHost* host) {
    const RunningCalculation running;
    if (host == nullptr) progress.SetReady();
    // The window can answer the worker's questions from before the worker starts until it closes;
    // without one, and while this thread waits for the worker, nobody can.
    progress.SetWindowOpen(host != nullptr);
    CalcWorker worker(progress, std::move(body), [host] {
        if (host != nullptr) host->NotifyDone();
    });
    if (host != nullptr) host->ShowUntilDone(progress, worker);
    progress.SetWindowOpen(false);
    worker.Join();
    return worker.Result();
}

}  // namespace platform
