#pragma once
// The progress window of a long calculation (dialog 807 "計算中..."): modal while the calculation runs
// on its worker thread, it shows one line of what the calculation last posted and a button
// "計算中止" that asks it to stop. It is the host that platform::RunOnWorker shows (the column's
// level-2 check takes it through CTarvoPCalc::RunColumnLevel2Check):
//  - the worker waits until the window is ready (set once the window is initialised), then posts;
//  - the line (control 1430, hidden until the first post) follows the posts (progress_line.h by the
//    window's mode); the window looks for new posts on a timer, so a channel without a listener
//    is shown as well, and only the latest post counts;
//  - "計算中止" and Escape only ask the calculation to stop; the window stays, showing its last line,
//    until the calculation has returned; there is no close box, and closing is refused meanwhile;
//  - the worker's completion notice closes the window, also one that came before the window showed;
//    ShowUntilDone returns once the worker's thread has ended;
//  - while the window shows, the worker's message boxes show on this thread (the message service).
// The window shows no message of its own: its creator tells a failed or stopped run.

#include "platform/core/progress/calc_worker.h"

#include <atomic>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/timer.h>

class wxStaticText;

class CalcProgressDialog : public wxDialog, public platform::CalcProgressHost {
public:
    static constexpr int kTemplateId = 807;
    static constexpr int kIdLine = 1430;
    static constexpr const char* kCaption = "計算中...";
    static constexpr const char* kStopText = "計算中止";
    // How often the window looks for new posts and for the end of the calculation.
    static constexpr int kPollMilliseconds = 40;

    // mode: how the line is built (0 counts with a direction, 1 the text, 2 text, counts and sub-step).
    CalcProgressDialog(wxWindow* parent, int mode);
    ~CalcProgressDialog() override;

    // platform::CalcProgressHost
    void ShowUntilDone(platform::CalcProgress& progress, platform::CalcWorker& worker) override;
    void NotifyDone() override;

    int Mode() const { return mode_; }
    // Whether the user asked the calculation to stop.
    bool IsCancelled() const { return stopRequested_.load(); }
    bool IsLineShown() const;
    std::string LineText() const;
    // Every line the window showed, in order (a line repeated by the next post counts once).
    const std::vector<std::string>& LinesShown() const { return lines_; }

private:
    void OnInit(wxInitDialogEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnStop(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // The latest post on the line (the command 1027 of the window).
    void ShowProgress();
    // The calculation has ended (the command 1026): the last post, then the window closes.
    void OnCalcDone();

    int mode_;
    platform::CalcProgress* progress_ = nullptr;  // while ShowUntilDone runs
    std::atomic<bool> done_{false};
    std::atomic<bool> stopRequested_{false};
    unsigned postsShown_ = 0;
    wxStaticText* line_ = nullptr;
    wxTimer timer_;
    std::vector<std::string> lines_;
};
