#pragma once
// A user at a dialog under Xvfb: clicks with the real pointer (XTest), keys, typing into the control
// that has the focus, and the message boxes that come up, read and answered as the user would.

#include "gui/gui_test_support.h"
#include "platform/ui/wx_message_service.h"

#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>

class wxGrid;
class wxImage;
class wxString;
class wxWindow;

namespace guitest {

// Lets the toolkit deliver what a user's action set going (a few rounds of events).
void Settle();
// Until the toolkit has laid `window` out at the size the program gave it, and the size events
// of that layout are handled. A size given just before (a window made larger, a sizer's new layout)
// reaches the toolkit only at its next frame, after the display has answered the toplevel's new
// size: till then the toolkit draws nothing of the window, and the window's own handlers of the
// new size are still to come. False when the layout did not come within two seconds.
bool AwaitLayout(wxWindow& window);
// GTK's response code of a message box's button (wxID_YES, wxID_NO, wxID_CANCEL, else OK).
int GtkResponse(int answer);

// Clicks the middle of a window with the mouse, then lets the toolkit deliver what follows.
void Click(wxWindow& window);
// A slow click: the mouse pressed on the middle of a window and held while the toolkit delivers what
// the press sets going (focus moves, field checks), `whileHeld` run then, and only then released.
void SlowClick(wxWindow& window, const std::function<void()>& whileHeld = {});
// Presses a key (wxKeyCode) on the window that has the focus.
void PressKey(int keyCode);
// Presses a key with modifiers (wxMOD_ALT and a letter: the label's letter of a control).
void PressKeyWith(int keyCode, int modifiers);
// Gives the window the focus as a click or Tab would, and waits until the toolkit reports it.
bool FocusOn(wxWindow& window);
// Replaces the text of the edit with the focus as typing would (the control reports the change).
void TypeInto(wxWindow& edit, const std::string& text);
// A click (twice: a double click) at a point of a window's client area, in its pixels.
void ClickAt(wxWindow& window, int x, int y, bool twice = false);
// A click with the real pointer at a point of the screen, sent from a thread other than the
// toolkit's over a display connection of its own: the click of a user while the program's thread is
// busy (in a long run that lets the toolkit deliver input now and then). Nothing is pumped; false
// when the display or its XTest calls are not at hand.
bool ClickFromAnotherThread(int screenX, int screenY);
// The user types into the edit of that id (it takes the focus first) and then clicks `next`.
void TypeAndClick(wxWindow& window, int editId, const std::string& text, wxWindow& next);

// The toolkit's own drawing of a window as it paints now (its children too), as the display renders
// it, whatever the screen shows where it stands: under Xvfb without a compositor the screen can keep
// an earlier window's pixels, and a read of the screen (wxScreenDC) can hand back the pixels of an
// earlier read of the same process. A size given just before is laid out first (AwaitLayout). An
// invalid image when the toolkit's drawing functions are not loaded.
wxImage DrawWindow(wxWindow& window);

// What the user cannot see of the grids in `window` (the grids among its children, shown on the
// screen): a grid whose area reaches beyond a window it lies in, or whose columns are wider than
// its area while it shows no horizontal scroll bar (with `wholeColumns`: whether it scrolls or not);
// one line for each, empty when every grid shows whole or scrolls.
std::vector<std::string> CutGrids(wxWindow& window, bool wholeColumns = false);

// Which cells of a grid CutCells reads: those holding a number the engineer reads (digits, a sign,
// a point, an exponent), or every cell with text (headings and units too).
enum class CellsToRead { Numbers, Every };
// The cells of `grid` that cut what they hold: its text (each of its lines) wider than the cell, or
// with `Every` its lines taller than the cell; a merged cell counted whole. One line for each cut
// cell, beginning with `where`.
std::vector<std::string> CutCells(const wxGrid& grid, const std::string& where, CellsToRead cells);
// Whether a text is a number as CellsToRead::Numbers takes it.
bool IsNumberText(const wxString& text);

// With ZW_SHOTS naming a folder, saves a PNG of the window as it is on the screen there (name.png),
// to look at what the test drove.
void SaveShot(wxWindow& window, const std::string& name);

// Runs a dialog modally; `user` runs inside its modal loop. Every message box that comes up while it
// runs is shown for real, its text recorded and answered with OK (or the next scripted answer).
// Another dialog that it opens shows for real too, for the test to drive (NestedDialogUser).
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

// While it exists, each further dialog (no message box) that opens modally while `outer` runs takes
// the next of `users`, called inside that dialog's own modal loop; a dialog its user left open is
// then closed with wxID_ABORT, so that the test cannot hang.
class NestedDialogUser : public wxModalDialogHook {
public:
    NestedDialogUser(wxDialog& outer, std::vector<std::function<void(wxDialog&)>> users);
    ~NestedDialogUser() override;
    int Used() const { return used_; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    wxDialog& outer_;
    std::vector<std::function<void(wxDialog&)>> users_;
    int used_ = 0;
};

}  // namespace guitest
