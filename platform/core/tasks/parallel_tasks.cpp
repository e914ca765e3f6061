#include "platform/core/tasks/parallel_tasks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Set on a pool thread, and on a caller while it works on its own tasks: a task that asks for tasks
// of its own runs them itself instead of waiting for the pool it is part of.
thread_local bool t_inTasks = false;

// Helper threads made on first use and kept until the program ends: a level-2 check asks for
// tasks twice a run, and a new thread each time cost more than its share of the work on a busy
// machine. One set of tasks at a time; a second caller waits for the first to finish.
class TaskPool {
public:
    static TaskPool& Instance() {
        static TaskPool pool;
        return pool;
    }

    void Run(std::size_t count, const std::function<void(std::size_t)>& task, std::size_t helpers) {
        const std::lock_guard<std::mutex> one(runMutex_);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            while (threads_.size() < helpers) {
                // A thread the system refuses leaves its share to the others.
                try {
                    threads_.emplace_back([this] { Serve(); });
                } catch (const std::system_error&) {
                    break;
                }
            }
            task_ = &task;
            count_ = count;
            next_ = 0;
            failed_ = false;
            failure_ = nullptr;
            seats_ = std::min(helpers, threads_.size());
            ++generation_;
        }
        wake_.notify_all();
        const bool outer = t_inTasks;
        t_inTasks = true;
        Drain();
        t_inTasks = outer;
        std::exception_ptr failure;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            seats_ = 0;
            done_.wait(lock, [this] { return busy_ == 0; });
            task_ = nullptr;
            failure = failure_;
        }
        if (failure != nullptr) std::rethrow_exception(failure);
    }

    ~TaskPool() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

private:
    TaskPool() = default;

    void Serve() {
        t_inTasks = true;
        std::uint64_t seen = 0;
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || (generation_ != seen && seats_ > 0); });
            if (stop_) return;
            seen = generation_;
            --seats_;
            ++busy_;
            lock.unlock();
            Drain();
            lock.lock();
            if (--busy_ == 0) done_.notify_all();
        }
    }

    void Drain() {
        for (std::size_t i = next_++; i < count_ && !failed_.load(); i = next_++) {
            try {
                (*task_)(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(mutex_);
                if (failure_ == nullptr) failure_ = std::current_exception();
                failed_ = true;
            }
        }
    }

    std::mutex runMutex_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    const std::function<void(std::size_t)>* task_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> failed_{false};
    std::exception_ptr failure_;
    std::size_t seats_ = 0;  // helpers that may still join the current tasks
    std::size_t busy_ = 0;   // helpers working on them
    std::uint64_t generation_ = 0;
    bool stop_ = false;
};

}  // namespace

void RunTasksInParallel(std::size_t count, const std::function<void(std::size_t)>& task, unsigned maxThreads) {
    if (count == 0) return;
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    const std::size_t threads = std::min<std::size_t>(count, maxThreads == 0 ? cores : maxThreads);
    if (threads <= 1 || t_inTasks) {
        for (std::size_t i = 0; i < count; ++i) task(i);
        return;
    }
    TaskPool::Instance().Run(count, task, threads - 1);
}

}  // namespace platform
