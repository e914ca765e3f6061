#pragma once
// Helpers of the GUI tests: running the event loop for a moment, and answering the modal dialogs
// that the code under test shows.

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>

namespace guitest {

// A folder of this test program's own under the temporary folder: the shards of a GUI suite run
// side by side, and two that wrote one file name there would overwrite or delete each other's file.
std::filesystem::path OwnTempFolder();

// Lets the toolkit deliver what is queued: posted calls, paint and size events, pending deletions.
void PumpEvents();

// Sends what this program asked of the display and waits for the display's answer: the events the
// display had for the program by then (the input a user's action made) are in its queue after it.
void SyncWithDisplay();
// How long until the toolkit's main loop has work: 0 when something is ready now (an event, a
// posted call, an idle handler), the milliseconds to its next timer (the next frame's layout and
// paint, a timer of the program), -1 when it waits for input only.
int MillisecondsToToolkitWork();

// Pumps events until `done` holds or `timeout` passes; true when it held.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

// While it exists, every modal dialog (native message and file dialogs included) goes to the next
// scripted answer before it is shown. An answer returns the dialog's result code, or wxID_NONE to
// let the dialog really show. A dialog with no answer left is cancelled and counted as unexpected.
// (Some dialogs pass the hook twice on their way to the screen, GTK's file dialog among them: a
// dialog already let through is not counted again.)
class ModalDialogScript : public wxModalDialogHook {
public:
    using Answer = std::function<int(wxDialog&)>;

    ModalDialogScript();
    ~ModalDialogScript() override;  // a dialog nobody expected fails the test
    void Then(Answer answer) { answers_.push_back(std::move(answer)); }
    void ThenReturn(int result) {
        Then([result](wxDialog&) { return result; });
    }

    int Shown() const { return shown_; }
    int Unexpected() const { return unexpected_; }
    bool AllShownOnMainThread() const { return allOnMainThread_; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    std::deque<Answer> answers_;
    std::vector<wxDialog*> showing_;
    int shown_ = 0;
    int unexpected_ = 0;
    bool allOnMainThread_ = true;
};

// Registered for the whole run by the suite's main: a modal dialog that comes while no script is
// active fails the test and is cancelled, so that a stray box never hangs the run.
class UnexpectedDialogGuard : public wxModalDialogHook {
public:
    UnexpectedDialogGuard() { Register(); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}
};

// What a message box showed, copied while it was up.
struct MessageBoxSeen {
    wxString message;
    wxString caption;
    long style = 0;
    wxString okLabel, cancelLabel, yesLabel, noLabel;
};
MessageBoxSeen Inspect(const wxDialog& messageDialog);

// Presses a button of a native GTK dialog that is showing (a response code, e.g. GTK_RESPONSE_YES
// = -8), as a user's click does. The toolkit's headers are not part of the build: the function is
// found in the toolkit already loaded by wx.
bool RespondToNativeDialog(const wxDialog& dialog, int gtkResponse);

// GTK's response codes used by the tests.
inline constexpr int kGtkAccept = -3, kGtkCancel = -6, kGtkYes = -8, kGtkNo = -9;

// Clicks a button of a native dialog once it shows and `ready` holds (a file chooser has taken
// the path given to it, say). Posted before the dialog runs, delivered from inside its modal loop.
// Should `ready` not hold within the timeout, the dialog is cancelled so that the test fails
// instead of hanging.
void ClickWhenReady(wxDialog& dialog, int gtkResponse, std::function<bool()> ready,
                    std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

// A user picks `path` in a file dialog about to run and presses its button (kGtkAccept): the path is
// given to the dialog, and given again every quarter second until the dialog holds it, since GTK's
// chooser may drop a file given while it still loads the folder it started in.
void PickInFileDialog(wxFileDialog& chooser, const wxString& path, int gtkResponse = kGtkAccept);

}  // namespace guitest
