#pragma once
// A user at a dialog under Xvfb: clicks with the real pointer (XTest), keys, typing into the control
// that has the focus, and the message boxes that come up, read and answered as the user would.

#include "gui/gui_test_support.h"
#include "platform/ui/wx_message_service.h"

#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>

class wxWindow;

namespace guitest {

// Lets the toolkit deliver what a user's action set going (a few rounds of events).
void Settle();
// GTK's response code of a message box's button (wxID_YES, wxID_NO, wxID_CANCEL, else OK).
int GtkResponse(int answer);

// Clicks the middle of a window with the mouse, then lets the toolkit deliver what follows.
void Click(wxWindow& window);
// Presses a key (wxKeyCode) on the window that has the focus.
void PressKey(int keyCode);
// Gives the window the focus as a click or Tab would, and waits until the toolkit reports it.
bool FocusOn(wxWindow& window);
// Replaces the text of the edit with the focus as typing would (the control reports the change).
void TypeInto(wxWindow& edit, const std::string& text);

// With ZW_SHOTS naming a folder, saves a PNG of the window as it is on the screen there (name.png),
// to look at what the test drove.
void SaveShot(wxWindow& window, const std::string& name);

// Runs a dialog modally; `user` runs inside its modal loop. Every message box that comes up while it
// runs is shown for real, its text recorded and answered with OK (or the next scripted answer).
class DialogRun {
public:
    DialogRun();
    ~DialogRun();
    // The answers (wxID_YES, wxID_NO, wxID_OK) of the next message boxes, in order.
    void AnswerBoxes(std::vector<int> answers) { answers_ = std::move(answers); }
    int Run(wxDialog& dialog, std::function<void()> user);

    const std::vector<std::string>& Messages() const { return messages_; }
    const std::vector<std::string>& Captions() const { return captions_; }

private:
    platform::WxMessageService boxes_;
    platform::MessageService* previous_;
    std::vector<int> answers_;
    std::vector<std::string> messages_;
    std::vector<std::string> captions_;
};

}  // namespace guitest
