// A question that a calculation's worker asks through the message service waits only while a
// window can answer it: with the progress window open the box is shown on the GUI thread and its
// answer reaches the worker; without a window, or once the window has closed, the worker is
// answered at once as if the box had been closed, and no box comes up later.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>

#include "gui/gui_test_support.h"
#include "platform/core/progress/calc_worker.h"
#include "platform/ui/wx_message_service.h"

namespace {

using platform::CalcProgress;
using platform::CalcProgressHost;
using platform::CalcWorker;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

constexpr const char* kQuestion = "tanθが適用範囲を越えました\n※以降,このﾒｯｾｰｼﾞを表示しない場合は「はい」をｸﾘｯｸ";

// The worker's body: asks one Yes/No question and returns the answer.
int AskOnce(CalcProgress&, platform::MessageService& service, MessageAnswer& answer) {
    answer = service.Show(kQuestion, "Velquin for Windows", MessageIcon::Warning, MessageButtons::YesNo);
    return 1;
}

// A progress window: it shows until the worker has finished, running the GUI thread's events the
// while (as the modal progress window does).
class PumpingHost : public CalcProgressHost {
public:
    void ShowUntilDone(CalcProgress& progress, CalcWorker& worker) override {
        progress.SetReady();
        pumped = guitest::PumpUntil([&] { return worker.IsFinished(); }, std::chrono::seconds(20));
    }
    void NotifyDone() override {}
    bool pumped = false;
};

// A window that closes before the worker asks: it returns without running any event.
class ClosingHost : public CalcProgressHost {
public:
    void ShowUntilDone(CalcProgress& progress, CalcWorker&) override { progress.SetReady(); }
    void NotifyDone() override {}
};

TEST(WorkerQuestion, WithTheProgressWindowOpenTheUserAnswers) {
    guitest::ModalDialogScript script;
    script.Then([](wxDialog&) { return wxID_YES; });
    platform::WxMessageService service;
    CalcProgress progress;
    PumpingHost host;
    MessageAnswer answer = MessageAnswer::Ok;
    EXPECT_EQ(platform::RunOnWorker(progress, [&](CalcProgress& p) { return AskOnce(p, service, answer); }, &host), 1);
    EXPECT_TRUE(host.pumped);
    EXPECT_EQ(answer, MessageAnswer::Yes);
    EXPECT_EQ(script.Shown(), 1);
    EXPECT_TRUE(script.AllShownOnMainThread());
    EXPECT_FALSE(progress.IsWindowOpen());
}

// Without a window the GUI thread waits for the worker and can show no box: the question is
// answered "No" at once (a closed Yes/No box) instead of waiting for ever.
TEST(WorkerQuestion, WithoutAWindowTheQuestionIsAnsweredAtOnce) {
    guitest::ModalDialogScript script;
    platform::WxMessageService service;
    for (const MessageButtons buttons : {MessageButtons::YesNo, MessageButtons::OkCancel, MessageButtons::Ok}) {
        CalcProgress progress;
        MessageAnswer answer = MessageAnswer::Yes;
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(platform::RunOnWorker(progress,
                                        [&](CalcProgress&) {
                                            answer = service.Show(kQuestion, "Velquin for Windows", MessageIcon::Warning,
                                                                  buttons);
                                            return 1;
                                        },
                                        nullptr),
                  1);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        EXPECT_EQ(answer, buttons == MessageButtons::YesNo     ? MessageAnswer::No
                          : buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel
                                                                : MessageAnswer::Ok);
    }
    guitest::PumpUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(script.Shown(), 0);
}

// The window closes while the worker still runs: its question is answered as a closed box, and
// the question it may already have posted shows no box once the GUI thread runs its events again.
TEST(WorkerQuestion, AfterTheWindowHasClosedTheQuestionIsAnsweredAsAClosedBox) {
    guitest::ModalDialogScript script;
    script.Then([](wxDialog&) { return wxID_YES; });
    platform::WxMessageService service;
    CalcProgress progress;
    ClosingHost host;
    MessageAnswer answer = MessageAnswer::Yes;
    EXPECT_EQ(platform::RunOnWorker(progress, [&](CalcProgress& p) { return AskOnce(p, service, answer); }, &host), 1);
    EXPECT_EQ(answer, MessageAnswer::No);
    guitest::PumpUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(script.Shown(), 0);
}

}  // namespace
