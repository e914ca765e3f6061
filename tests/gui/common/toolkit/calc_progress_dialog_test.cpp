// The progress window of a long calculation on the screen, with calculations the test controls:
// the line hidden until the first post and then following the posts by the window's mode, the
// stop button and Escape that only ask the calculation to stop while the window stays with its
// last line, the window's own close refused while the calculation runs, and a completion that comes
// before the window has shown.

#include "common/ui/progress/view/calc_progress_dialog.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "platform/ui/wx_text.h"

#include <gtest/gtest.h>
#include <wx/button.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using platform::CalcProgress;

// Waits, for at most ten seconds, until `flag` holds.
bool Await(const std::atomic<bool>& flag) {
    for (int i = 0; i < 10000 && !flag.load(); ++i) std::this_thread::sleep_for(1ms);
    return flag.load();
}

TEST(CalcProgressWindow, StopOnlyAsksAndTheWindowStaysUntilTheCalculationReturns) {
    CalcProgressDialog window(nullptr, 1);
    CalcProgress progress;
    std::atomic<bool> go{false}, sawStop{false}, looked{false};
    bool hiddenFirst = false, shownAfterPost = false, openAfterEscape = false, openAfterStop = false;
    std::string lineAfterStop, caption, stopLabel;
    int result = -1;
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run(
        [&] {
            result = platform::RunOnWorker(progress, [&](CalcProgress& p) {
                p.WaitUntilReady(10s);
                Await(go);
                p.PostText("橋軸方向 : 起点方向 : ﾀｲﾌﾟⅠ");
                // The calculation looks for the request between its steps.
                while (!p.IsCancelled()) std::this_thread::sleep_for(1ms);
                sawStop = true;
                Await(looked);
                return 7;
            }, &window);
        },
        [&](wxDialog&) {
            caption = window.GetTitle().utf8_string();
            stopLabel = window.FindWindow(wxID_CANCEL)->GetLabel().utf8_string();
            hiddenFirst = !window.IsLineShown();
            go = true;
            shownAfterPost = guitest::PumpUntil([&] { return window.IsLineShown(); });
            guitest::SaveShot(window, "calc_progress_window");
            guitest::PressKey(WXK_ESCAPE);
            guitest::PumpEvents();
            openAfterEscape = window.IsModal();
            guitest::Click(*window.FindWindow(wxID_CANCEL));
            Await(sawStop);
            guitest::PumpEvents();
            openAfterStop = window.IsModal();
            lineAfterStop = window.LineText();
            looked = true;
            // The window closes by itself once the calculation has returned.
            guitest::PumpUntil([&] { return !window.IsModal(); });
        }));
    EXPECT_EQ(caption, "計算中...");
    EXPECT_EQ(stopLabel, "計算中止");
    EXPECT_TRUE(hiddenFirst);
    EXPECT_TRUE(shownAfterPost);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(openAfterStop);
    EXPECT_EQ(lineAfterStop, "橋軸方向 : 起点方向 : ﾀｲﾌﾟⅠ");
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(window.IsCancelled());
    EXPECT_TRUE(progress.IsCancelled());
    EXPECT_EQ(window.LinesShown(), std::vector<std::string>{"橋軸方向 : 起点方向 : ﾀｲﾌﾟⅠ"});
}

TEST(CalcProgressWindow, TheLineFollowsThePostsByTheWindowsMode) {
    const struct {
        int mode;
        platform::CalcProgressCounts counts;
        const char* line;
    } cases[] = {
        {0, {0, 4, 10, 0}, "橋軸方向 [5ｹｰｽ/全10ｹｰｽ中]"},
        {2, {3, 0, 2, 6}, "杭の応答 [1ｹｰｽ/全2ｹｰｽ中](Z=3/6)"},
        {2, {3, 0, -1, 6}, "杭の応答"},
        {5, {0, 0, 1, 0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CalcProgressDialog window(nullptr, c.mode);
        CalcProgress progress;
        bool closeRefused = false;
        guitest::OpenerRun run;
        std::atomic<bool> tried{false};
        ASSERT_TRUE(run.Run(
            [&] {
                platform::RunOnWorker(progress, [&](CalcProgress& p) {
                    p.WaitUntilReady(10s);
                    p.PostText("杭の応答");
                    p.PostCounts(c.counts);
                    Await(tried);
                    return 1;
                }, &window);
            },
            [&](wxDialog&) {
                // The window's own close (a window manager's, Alt+F4) is refused while the calculation runs.
                window.Close();
                guitest::PumpEvents();
                closeRefused = window.IsModal();
                tried = true;
                guitest::PumpUntil([&] { return !window.IsModal(); });
            }));
        EXPECT_TRUE(closeRefused);
        EXPECT_EQ(window.LineText(), c.line);
        EXPECT_TRUE(window.IsLineShown());
    }
}

// A run without a calculation ends before the window has shown: the window closes by itself, its
// line never shown.
TEST(CalcProgressWindow, ACompletionBeforeTheWindowShowsClosesItAllTheSame) {
    CalcProgressDialog window(nullptr, 1);
    CalcProgress progress;
    int result = -1;
    const auto started = std::chrono::steady_clock::now();
    guitest::OpenerRun run;
    run.Run([&] { result = platform::RunOnWorker(progress, platform::CalcWorker::Body(), &window); },
            [](wxDialog& dialog) { guitest::PumpUntil([&] { return !dialog.IsModal(); }); });
    EXPECT_LT(std::chrono::steady_clock::now() - started, 4s) << "closed by the completion, not by the test";
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(window.IsModal());
    EXPECT_FALSE(window.IsLineShown());
    EXPECT_TRUE(window.LinesShown().empty());
}

}  // namespace
