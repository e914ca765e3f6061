// A calculation on its worker thread: the progress it posts, the window's ready word with its limit,
// the cancel request, the completion notice and the end of the thread.

#include "platform/core/progress/calc_progress.h"
#include "platform/core/progress/calc_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

namespace platform {
namespace calc_worker_test {

using namespace std::chrono_literals;

TEST(CalcProgress, ReadyWaitEndsAtItsLimit) {
    CalcProgress progress;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(progress.WaitUntilReady(30ms));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);
    std::thread window([&] { progress.SetReady(); });
    EXPECT_TRUE(progress.WaitUntilReady(10s));
    window.join();
    EXPECT_TRUE(progress.WaitUntilReady(0ms));
}

TEST(CalcProgress, PostsReachTheListenerAndKeepTheLatest) {
    int notices = 0;
    CalcProgress progress([&] { ++notices; });
    progress.PostText("橋軸方向 : 起点方向");
    progress.PostCounts({1, 4, 10, 0});
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(progress.PostCount(), 2u);
    EXPECT_EQ(progress.GetText(), "橋軸方向 : 起点方向");
    EXPECT_EQ(progress.GetCounts().caseIndex, 4);
    EXPECT_EQ(progress.GetCounts().caseCount, 10);
    EXPECT_FALSE(progress.IsCancelled());
    progress.RequestCancel();
    EXPECT_TRUE(progress.IsCancelled());
}

TEST(CalcWorker, ResultAndCompletionNotice) {
    CalcProgress progress;
    std::atomic<bool> noticed{false};
    CalcWorker worker(progress, [](CalcProgress& p) {
        p.PostText("done");
        return 7;
    }, [&] { noticed = true; });
    ASSERT_TRUE(worker.WaitFor(10s));
    worker.Join();
    EXPECT_EQ(worker.Result(), 7);
    EXPECT_TRUE(noticed);
    EXPECT_EQ(progress.GetText(), "done");
}

// A worker that is still running when it is destroyed is asked to stop and waited for.
TEST(CalcWorker, DestroyingCancelsAndWaits) {
    CalcProgress progress;
    std::atomic<bool> started{false}, stopped{false};
    {
        CalcWorker worker(progress, [&](CalcProgress& p) {
            started = true;
            for (int i = 0; i < 10000 && !p.IsCancelled(); ++i) std::this_thread::sleep_for(1ms);
            stopped = p.IsCancelled();
            return 0;
        });
        for (int i = 0; i < 10000 && !started; ++i) std::this_thread::sleep_for(1ms);
        EXPECT_FALSE(worker.WaitFor(5ms));
    }
    EXPECT_TRUE(stopped);
}

// A host shows the progress until the worker's notice; the worker waits for the window first.
class RecordingHost : public CalcProgressHost {
public:
    void ShowUntilDone(CalcProgress& progress, CalcWorker&) override {
        events.push_back("shown");
        progress.SetReady();
        std::unique_lock<std::mutex> lock(mutex);
        done.wait_for(lock, 10s, [this] { return finished; });
        events.push_back("closed");
    }
    void NotifyDone() override {
        {
            std::lock_guard<std::mutex> lock(mutex);
            finished = true;
        }
        done.notify_all();
    }

    std::vector<std::string> events;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
};

TEST(CalcWorker, RunOnWorkerWithAndWithoutAHost) {
    CalcProgress shown;
    RecordingHost host;
    const int result = RunOnWorker(shown, [](CalcProgress& p) {
        const bool ready = p.WaitUntilReady(10s);
        p.PostText(ready ? "ready" : "not ready");
        return 3;
    }, &host);
    EXPECT_EQ(result, 3);
    EXPECT_EQ(shown.GetText(), "ready");
    EXPECT_EQ(host.events, (std::vector<std::string>{"shown", "closed"}));

    CalcProgress alone;
    EXPECT_EQ(RunOnWorker(alone, [](CalcProgress& p) { return p.WaitUntilReady(0ms) ? 5 : -1; }, nullptr), 5);
}

// The worker's thread knows its progress, and whether a window is open that can answer its
// questions: while the host shows one, and never without a host or after the window has closed.
TEST(CalcWorker, TheWorkerKnowsWhetherAWindowCanAnswerIt) {
    EXPECT_EQ(CurrentThreadProgress(), nullptr);
    struct Seen {
        CalcProgress* progress = nullptr;
        bool windowOpen = false;
    };
    const auto body = [](Seen& seen) {
        return [&seen](CalcProgress& p) {
            p.WaitUntilReady(10s);
            seen.progress = CurrentThreadProgress();
            seen.windowOpen = p.IsWindowOpen();
            return 1;
        };
    };
    CalcProgress shown;
    RecordingHost host;
    Seen withHost;
    ASSERT_EQ(RunOnWorker(shown, body(withHost), &host), 1);
    EXPECT_EQ(withHost.progress, &shown);
    EXPECT_TRUE(withHost.windowOpen);
    EXPECT_FALSE(shown.IsWindowOpen());

    CalcProgress alone;
    Seen withoutHost;
    ASSERT_EQ(RunOnWorker(alone, body(withoutHost), nullptr), 1);
    EXPECT_EQ(withoutHost.progress, &alone);
    EXPECT_FALSE(withoutHost.windowOpen);
    EXPECT_EQ(CurrentThreadProgress(), nullptr);
}

// A window that waits for the completion notice must get it on every path: a run without a
// calculation and a calculation that throws end with the notice and the failure result 0, and the
// host returns (instead of waiting for ever, or the exception ending the program).
TEST(CalcWorker, TheCompletionComesWithoutABodyAndWhenTheBodyThrows) {
    const CalcWorker::Body none;
    const CalcWorker::Body throwing = [](CalcProgress& p) -> int {
        p.WaitUntilReady(10s);
        throw std::runtime_error("bad section");
    };
    for (const CalcWorker::Body* body : {&none, &throwing}) {
        SCOPED_TRACE(body == &none ? "no body" : "throwing body");
        CalcProgress progress;
        RecordingHost host;
        EXPECT_EQ(RunOnWorker(progress, *body, &host), 0);
        EXPECT_TRUE(host.finished);
        EXPECT_EQ(host.events, (std::vector<std::string>{"shown", "closed"}));
        EXPECT_EQ(progress.PostCount(), 0u);
    }
    CalcProgress progress;
    CalcWorker worker(progress, throwing);
    progress.SetReady();
    worker.Join();
    EXPECT_TRUE(worker.Threw());
    EXPECT_EQ(worker.Result(), 0);
}

}  // namespace calc_worker_test
}  // namespace platform
