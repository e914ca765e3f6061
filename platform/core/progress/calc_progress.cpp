/*
 * Passes progress from a calculation's thread to its window: each post is stored under the mutex,
 * counted and then announced to the listener, while readers get copies.
 */
#include "platform/core/progress/calc_progress.h"

namespace platform {

namespace {
thread_local CalcProgress* t_currentProgress = nullptr;
}  // namespace

CalcProgress* CurrentThreadProgress() { return t_currentProgress; }
void SetCurrentThreadProgress(CalcProgress* progress) { t_currentProgress = progress; }

void CalcProgress::SetReady() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so that the flag cannot change between a waiter's check and its
        // sleep, which would lose the wake-up.
        ready_.store(true);
    }
    readyChanged_.notify_all();
}

bool CalcProgress::WaitUntilReady(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return readyChanged_.wait_for(lock, limit, [this] { return ready_.load(); });
}

void CalcProgress::PostText(std::string text) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        text_ = std::move(text);
    }
    // Runs after the lock is released, so a listener can call GetText or GetCounts without
    // deadlocking on the mutex.
    Notify();
}

void CalcProgress::PostCounts(const CalcProgressCounts& counts) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        counts_ = counts;
    }
    Notify();
}

std::string CalcProgress::GetText() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return text_;
}

CalcProgressCounts CalcProgress::GetCounts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return counts_;
}

void CalcProgress::Notify() {
    posts_.fetch_add(1);
    if (onPost_) onPost_();
}

}  // namespace platform
