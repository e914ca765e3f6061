#pragma once
// A user in a Japanese desktop walking a program's windows: every field and grid cell of a window
// shows its whole number, each dialog fits a laptop's 1366 x 768 screen with its buttons, opens with
// the keyboard on a field that can be edited, and Esc cancels it; what the toolkit complains of
// (a widget laid out below its least size) is recorded with the place of the walk. Both programs'
// walks (tests/gui/pier, tests/gui/abutment) are made of these steps.

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <wx/weakref.h>

class wxBookCtrlBase;
class wxButton;
class wxDialog;
class wxFrame;
class wxMenu;
class wxTreeCtrl;
class wxWindow;

namespace guitest {

// The toolkit's critical messages and warnings (a widget laid out below its least size, a negative
// size handed to a widget...) while it is alive, each with the place of the walk where it came; what
// it records still reaches the error output. GLib hands every message, old style or structured, to
// one writer per process, set once: the first recorder sets it, and the newest recorder alive
// records. Recorders nest: a walk's recorder within the one the GUI suites keep for every test; when
// the inner one ends, the outer one records again and keeps what the inner one heard. The toolkit's
// headers are not part of the build: GLib's functions are looked up in the libraries already loaded.
class ToolkitMessages {
public:
    ToolkitMessages();
    ~ToolkitMessages();
    ToolkitMessages(const ToolkitMessages&) = delete;
    ToolkitMessages& operator=(const ToolkitMessages&) = delete;

    bool Listening() const { return current_ == this; }
    // Where the walk is: the form or dialog it shows.
    void At(const std::string& where);
    // What was said at `from` is said at `to`: once the walk knows which window it was at.
    void Rename(const std::string& from, const std::string& to);
    std::vector<std::string> Said() const;

private:
    struct Field {  // GLogField
        const char* key;
        const void* value;
        std::ptrdiff_t length;
    };
    using Writer = int (*)(int, const Field*, std::size_t, void*);
    static int Write(int level, const Field* fields, std::size_t count, void* data);

    static inline std::atomic<ToolkitMessages*> current_{nullptr};
    static inline Writer print_ = nullptr;
    // Held while a message is recorded and while a recorder hands over to the one it nests in.
    static inline std::mutex handover_;
    ToolkitMessages* outer_ = nullptr;
    mutable std::mutex mutex_;
    std::string where_ = "the start";
    std::vector<std::string> said_;
};

// What a walk found wrong, and how much it opened.
struct WalkFindings {
    std::vector<std::string> cut;        // a field or cell that cuts the number it holds
    std::vector<std::string> offScreen;  // a dialog, or a button of it, beyond a 1366 x 768 screen
    std::vector<std::string> hiddenTabs; // a tab behind its row's scroll arrows
    std::vector<std::string> uncovered;  // a form's placeholder shown with no sheet or grid over it
    std::vector<std::string> mnemonics;  // a labelled control without a letter, a letter twice (keyboard_walk.h)
    std::vector<std::string> tabStops;   // a Tab stop that takes no input, or out of reading order
    int mostTabs = 0;                    // the most tabs of one tab control seen, and where
    std::string mostTabsAt;
    int dialogs = 0;                     // dialogs opened from the walked windows
    int nested = 0;                      // dialogs opened from those dialogs' "..." buttons
    std::vector<std::string> opened;     // the menu and toolbar commands whose dialog was walked
    // Each cut field, each window beyond the screen, each hidden tab, each uncovered placeholder and
    // each fault of the keyboard (a label without its letter or with one twice, a Tab stop that
    // takes no input or out of reading order) as a test failure.
    void Report() const;
};

// The single-line entries and grid cells of `window`, shown on screen, that cut the number they
// hold, once the window is laid out: on a busy machine a window can be measured before the toolkit
// has handed its fields their sizes, so a cut field is measured again while the toolkit delivers its
// events, for up to two seconds, before it counts.
void CollectCutFieldsWhenLaidOut(const wxWindow& window, const std::string& where, std::vector<std::string>& cut);
// Every tab of every tab control in `form` (those on its pages too) brought to the front once, as
// the user clicks through them, and the first tab of each brought back: a page that a form makes
// when its tab first comes to the front is then there to be walked.
void ShowEveryTabOnce(wxWindow& form);
// The placeholders of `form` (the bare windows of its template, by id, over which the form places
// an embedded sheet or grid) that show on screen with nothing over them: the sheet was never placed,
// and the engineer sees an empty frame where the result should be. Each named "`where` placeholder
// <id>". A placeholder the sheet covers is hidden by it; one still shown counts unless a shown
// window beside it covers its whole rectangle.
void CollectUncoveredPlaceholders(const wxWindow& form, const std::string& where, std::vector<std::string>& uncovered);
// The enabled buttons of `window` shown on screen, its dialogs' own windows left out.
void CollectButtons(wxWindow& window, std::vector<wxButton*>& buttons);
// Presses `button` as a click would (without moving the pointer), unless it has gone meanwhile.
void PressButton(const wxWeakRef<wxButton>& button);
// `dialog` within a laptop's screen of 1366 x 768 (less a title bar and a panel), each button it
// shows inside it.
void CollectOffScreen(wxDialog& dialog, const std::string& where, std::vector<std::string>& off);
// The tabs of `book` that cannot be clicked where they are (hidden behind the tab row's scroll
// arrows or beyond the window), by caption.
std::vector<std::string> HiddenTabs(wxBookCtrlBase& book);
// The hidden tabs of every tab control shown in `window`, with `where`; the tab control with the
// most tabs into `found`.
void CollectHiddenTabs(wxWindow& window, const std::string& where, WalkFindings& found);
// A sheet as the user first sees it, once laid out: every tab of its tab controls can be clicked, and
// it fits a laptop's 1366 x 768 screen with its buttons; each fault a test failure naming `where`.
// Answers the tab count of its tab control with the most tabs.
int ExpectEveryTabShownOnScreen(wxDialog& sheet, const std::string& where);
// A sheet a test opens through its opener, with the tab count its widest tab control must have.
struct SheetWithTabs {
    const char* name;  // also the name of its screenshot
    int tabs;
    std::function<void()> open;
};
// Each sheet opened as its opener opens it shows every tab on a laptop's screen, has its tabs, and
// is cancelled again.
void ExpectEverySheetShowsItsTabs(const std::vector<SheetWithTabs>& sheets);
// The command items of `menu` and its submenus, with the path of their captions.
void CollectMenuCommands(const wxMenu& menu, const std::string& path, std::vector<std::pair<int, std::string>>& items);

// A dialog the walk opened: its whole values, its size, buttons and tabs, the keyboard in it on a field
// that can be edited, its labels' letters and its Tab order (keyboard_walk.h), the dialogs of its
// "..." buttons (walked alike and cancelled), then Esc, which must close it. `shot` names its
// screenshot.
void LookAtDialogAndCancel(wxDialog& dialog, const std::string& where, const std::string& shot, WalkFindings& found,
                           ToolkitMessages* messages);

// Each button of a form that opens an input dialog (the calculation buttons left out): the dialog is
// looked at and cancelled, and the document must stay as it was (`modified` reads its flag). The walk
// stops when the form is no longer `stillShown()` (a button replaced it).
void WalkDialogsOfFormButtons(wxWindow& form, const std::string& where, const std::string& shotPrefix,
                              const std::function<bool()>& modified, const std::function<bool()>& stillShown,
                              WalkFindings& found, ToolkitMessages& messages);

// Every command of `frame`'s menus and toolbar that `opensDialog` admits (given the command id of the
// toolkit), on the document as it is: each must be offered, open a dialog, which is looked at and
// cancelled, and leave the document as it was. A menu title without items (the options title) is
// picked by `openTitle`.
void WalkMenuAndToolbarDialogs(wxFrame& frame, const std::function<bool(int)>& opensDialog,
                               const std::function<void()>& openTitle, const std::function<bool()>& modified,
                               WalkFindings& found, ToolkitMessages& messages);

// What the toolkit said during a walk: each message (a widget laid out below its least size, a
// warning of the toolkit) fails the test, with the place the walk was at.
void ReportToolkitMessages(const ToolkitMessages& messages);

// The user walks `tree` (unfolded, the keyboard in it, from its selection) with the Down key alone:
// each key selects the next item, whose form shows, and the keyboard stays in the tree. Answers the
// forms shown, in order (`currentForm` reads the form shown); fails the test where the walk stops.
std::vector<int> WalkTreeWithDownKey(wxTreeCtrl& tree, const std::function<int()>& currentForm,
                                     ToolkitMessages& messages);

}  // namespace guitest
