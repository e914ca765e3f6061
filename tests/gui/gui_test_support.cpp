/*
 * Drives the toolkit's event loop from test code and answers dialogs that would otherwise block
 * it. Waiting is polling: a condition is tested between short rounds of event delivery until it
 * holds or a deadline passes. Modal dialogs meet hooks before they show; a script and the run-wide
 * guard share a count of live scripts, so that the guard steps aside while a script exists. A
 * dialog that is let through is then clicked by a posted call that looks again on short timers
 * from inside the dialog's own loop. GTK, GDK and GLib functions are looked up by name at run
 * time, and each caller has a fallback when one is absent.
 */
#include "gui/gui_test_support.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>
#include <wx/timer.h>
#include <wx/weakref.h>

namespace guitest {

std::filesystem::path OwnTempFolder() {
    // The process number keeps the name apart from other running processes: process 4321 gets
    // zw-gui-4321. Repeated calls return the same folder, and creating one that exists is no
    // error.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zw-gui-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

void PumpEvents() {
    // A handler run in one round may post further work, which the next round delivers. The fixed
    // count ends the call even when events keep producing events.
    for (int i = 0; i < 3; ++i) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
    }
}

void SyncWithDisplay() {
    using DisplayGetDefault = void* (*)();
    using DisplaySync = void (*)(void*);
    static const auto display = reinterpret_cast<DisplayGetDefault>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto sync = reinterpret_cast<DisplaySync>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    if (display == nullptr || sync == nullptr) return;
    if (void* shown = display()) sync(shown);
}

int MillisecondsToToolkitWork() {
    // The main loop's own first two steps of an iteration (prepare, query), taken without waiting
    // and without dispatching: they tell whether a source is ready and when the next timer is due.
    using DefaultContext = void* (*)();
    using Acquire = int (*)(void*);
    using Release = void (*)(void*);
    using Prepare = int (*)(void*, int*);
    using Query = int (*)(void*, int, int*, void*, int);
    const auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
    static const auto context = reinterpret_cast<DefaultContext>(find("g_main_context_default"));
    static const auto acquire = reinterpret_cast<Acquire>(find("g_main_context_acquire"));
    static const auto release = reinterpret_cast<Release>(find("g_main_context_release"));
    static const auto prepare = reinterpret_cast<Prepare>(find("g_main_context_prepare"));
    static const auto query = reinterpret_cast<Query>(find("g_main_context_query"));
    if (context == nullptr || acquire == nullptr || release == nullptr || prepare == nullptr || query == nullptr)
        return 0;
    void* loop = context();
    if (acquire(loop) == 0) return 0;  // another thread runs the loop: take it as busy
    int priority = 0;
    const bool ready = prepare(loop, &priority) != 0;
    int timeout = -1;
    // With no room given for descriptors, the call serves to fill in the timeout.
    query(loop, priority, &timeout, nullptr, 0);
    release(loop);
    // Calls posted through wx wait in its own queue, so it is asked separately. With a timer due
    // in 16 ms the result is 16, but 0 if a posted call is waiting.
    if (ready || (wxTheApp != nullptr && wxTheApp->HasPendingEvents())) return 0;
    return timeout;
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // zero timeout. A condition that stays false turns this into a plain timed wait.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        PumpEvents();
        if (done()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

namespace {
// A count rather than a flag, so that ending an inner script leaves the guard quiet for the outer
// one.
int g_activeScripts = 0;
}  // namespace

ModalDialogScript::ModalDialogScript() {
    ++g_activeScripts;
    Register();
}

ModalDialogScript::~ModalDialogScript() {
    --g_activeScripts;
    EXPECT_EQ(unexpected_, 0) << "modal dialogs shown beyond the script";
}

int UnexpectedDialogGuard::Enter(wxDialog* dialog) {
    if (g_activeScripts > 0) return wxID_NONE;
    const MessageBoxSeen seen = Inspect(*dialog);
    ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle().utf8_string() << "\" "
                  << seen.message.utf8_string();
    return wxID_CANCEL;
}

int ModalDialogScript::Enter(wxDialog* dialog) {
    // This test must come before the counting: a second pass of the same dialog would otherwise
    // use up the answer meant for the next one.
    if (std::find(showing_.begin(), showing_.end(), dialog) != showing_.end()) return wxID_NONE;
    ++shown_;
    if (!wxIsMainThread()) allOnMainThread_ = false;
    if (answers_.empty()) {
        ++unexpected_;
        return wxID_CANCEL;
    }
    // Taken off the queue before it runs, because an answer may itself show a dialog and re-enter
    // this method.
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    const int result = answer(*dialog);
    if (result == wxID_NONE) showing_.push_back(dialog);
    return result;
}

void ModalDialogScript::Exit(wxDialog* dialog) {
    const auto it = std::find(showing_.begin(), showing_.end(), dialog);
    // A pointer left behind would let the same dialog, shown again, or a new one at that address
    // pass without an answer.
    if (it != showing_.end()) showing_.erase(it);
}

MessageBoxSeen Inspect(const wxDialog& messageDialog) {
    MessageBoxSeen seen;
    const auto* box = dynamic_cast<const wxMessageDialog*>(&messageDialog);
    if (box == nullptr) return seen;
    seen.message = box->GetMessage();
    seen.caption = box->GetCaption();
    seen.style = box->GetMessageDialogStyle();
    seen.okLabel = box->GetOKLabel();
    seen.cancelLabel = box->GetCancelLabel();
    seen.yesLabel = box->GetYesLabel();
    seen.noLabel = box->GetNoLabel();
    return seen;
}

bool RespondToNativeDialog(const wxDialog& dialog, int gtkResponse) {
    using Respond = void (*)(void* dialog, int response);
    static const auto respond = reinterpret_cast<Respond>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
    void* widget = dialog.GetHandle();
    if (respond == nullptr || widget == nullptr) return false;
    respond(widget, gtkResponse);
    return true;
}

namespace {
// Runs a call once when the timer fires, then deletes itself.
class OneShot : public wxTimer {
public:
    explicit OneShot(std::function<void()> call) : call_(std::move(call)) {}
    void Notify() override {
        call_();
        // Must be the last statement, and the object must come from new: the stored call dies with
        // it.
        delete this;
    }

private:
    std::function<void()> call_;
};
}  // namespace

void ClickWhenReady(wxDialog& dialog, int gtkResponse, std::function<bool()> ready,
                    std::chrono::milliseconds timeout) {
    struct Attempt {
        wxWeakRef<wxDialog> dialog;
        int response;
        std::function<bool()> ready;
        // A fixed point in time, copied from attempt to attempt, so that looking again does not
        // extend the wait.
        std::chrono::steady_clock::time_point deadline;

        void operator()() const {
            if (!dialog) return;  // gone without our click: the test sees what it got
            const bool late = std::chrono::steady_clock::now() > deadline;
            // Lateness is tested first, so after the deadline the condition is no longer asked.
            // With the default 5000 ms, an accept (-3) still waiting then goes out as a cancel
            // (-6).
            if (dialog->GetHandle() != nullptr && (late || ready())) {
                RespondToNativeDialog(*dialog, late ? kGtkCancel : response);
                return;
            }
            // Looked at again after a pause in which the loop may sit idle: GTK reads folders for its
            // file chooser in idle time, which a stream of posted calls would starve.
            (new OneShot(*this))->StartOnce(10);
        }
    };
    wxTheApp->CallAfter(Attempt{wxWeakRef<wxDialog>(&dialog), gtkResponse, std::move(ready), std::chrono::steady_clock::now() + timeout});
}

void PickInFileDialog(wxFileDialog& chooser, const wxString& path, int gtkResponse) {
    chooser.SetPath(path);
    wxWeakRef<wxDialog> dialog(&chooser);
    auto lastGiven = std::chrono::steady_clock::now();
    ClickWhenReady(chooser, gtkResponse, [dialog, path, lastGiven]() mutable {
        // No null test is needed here: the attempt checks its own weak reference to the same
        // dialog before it asks.
        auto* shown = static_cast<wxFileDialog*>(dialog.get());
        if (shown->GetPath() == path) return true;
        if (std::chrono::steady_clock::now() - lastGiven > std::chrono::milliseconds(250)) {
            shown->SetPath(path);
            // The changed time lives in the closure, and the next attempt is copied after this
            // call, so it carries over. With looks about 10 ms apart, the path is given again
            // roughly every 25 looks.
            lastGiven = std::chrono::steady_clock::now();
        }
        return false;
    });
}

}  // namespace guitest
