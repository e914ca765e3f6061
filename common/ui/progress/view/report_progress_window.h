#pragma once
// The progress window of a long report run: the pagination that decides a print job's or a
// preview's pages before the toolkit's dialog opens, and the layout of a result item of the pane.
// It looks as the calculations' window (dialog 807) looks: one line, here "[chapter] n ﾍﾟｰｼﾞ" of
// the pages laid out so far, and a button, here "中止", that stops the run.
//
// The run stays on the window's thread (the report draws its figures there only): the window is
// the run's watcher (report::ReportRunWatcher). It shows once the run has taken kShowAfter, and
// from then on, at most every kYieldEvery, it lets the toolkit paint the program's windows and
// handle its own button, while every other window takes no input. "中止" and Escape stop the run
// at its next page (the watcher throws report::ReportRunStopped); the driver ends it as stopped.
// The window goes with the watcher.

#include "common/report/driver/report_run_watch.h"

#include <chrono>
#include <memory>
#include <string>

class wxDialog;
class wxStaticText;
class wxWindow;
class wxWindowDisabler;

class ReportProgressWindow : public report::ReportRunWatcher {
public:
    static constexpr const char* kCaption = "印刷ﾍﾟｰｼﾞ作成中...";
    static constexpr const char* kStopText = "中止";
    static constexpr std::chrono::milliseconds kShowAfter{400};
    static constexpr std::chrono::milliseconds kYieldEvery{40};

    explicit ReportProgressWindow(wxWindow* parent);
    ~ReportProgressWindow() override;
    ReportProgressWindow(const ReportProgressWindow&) = delete;
    ReportProgressWindow& operator=(const ReportProgressWindow&) = delete;

    void PageLaidOut(const report::ReportRunProgress& progress) override;

    // Whether the window showed during the run, and the line it shows.
    bool WasShown() const { return shown_; }
    std::string LineText() const;
    // "[%s] %dﾍﾟｰｼﾞ".
    static std::string LineOf(const report::ReportRunProgress& progress);

private:
    void Show();

    wxWindow* parent_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastLook_;
    wxDialog* window_ = nullptr;
    wxStaticText* line_ = nullptr;
    std::unique_ptr<wxWindowDisabler> disabler_;
    bool shown_ = false;
    bool stopRequested_ = false;
};
