// The first-key cases that each program's GUI suite runs on its own program (first_key_cases.h).

#include "gui/first_key_cases.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "common/ui/splash/view/splash_window.h"
#include "gui/common/desktop_walk.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/documents/sdi_doc_manager.h"
#include "platform/ui/documents/sdi_frame.h"

namespace guitest {

namespace {

using std::chrono::milliseconds;

// When Alt+F comes: while the splash is still shown (that press of Alt closes it), or some time after
// it closed by itself. Of the starts whose splash closes by itself, the first `fullTimeStarts` wait
// its own two seconds; in the others its timer runs out as soon as the program's start has settled
// (a timer of the same kind on the splash, due at once), so that the key meets the splash's closing
// as often without waiting two seconds each time.
struct KeyTime {
    const char* what;
    bool whileShown;
    milliseconds after;
    int starts;
    int fullTimeStarts;
};

struct StartSeen {
    bool splashTimeHeld = false;  // the start outlasted the splash's two seconds
    bool splashShown = false;
    bool splashClosed = false;
    bool menuOpened = false;
    bool menuClosed = false;
    bool windowClosed = false;
};

// Keeps the splash's own timer from closing it while held: a start slower than the splash's two
// seconds (a cold start on a busy machine) would otherwise take the splash away before the test has
// seen it, or before the key it is to meet.
class SplashTimeHold : public wxEventFilter {
public:
    SplashTimeHold() { wxEvtHandler::AddFilter(this); }
    ~SplashTimeHold() override {
        if (!released_) wxEvtHandler::RemoveFilter(this);
    }
    SplashTimeHold(const SplashTimeHold&) = delete;
    SplashTimeHold& operator=(const SplashTimeHold&) = delete;

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() != wxEVT_TIMER) return Event_Skip;
        wxWindow* splash = splash::CSplashWindow::CurrentSplash();
        const wxTimer& timer = static_cast<wxTimerEvent&>(event).GetTimer();
        if (splash == nullptr || timer.GetOwner() != splash) return Event_Skip;
        ranOut_ = true;
        return Event_Ignore;
    }
    // Lets the splash's timer close it again; true when its time ran out while held.
    bool Release() {
        if (!released_) wxEvtHandler::RemoveFilter(this);
        released_ = true;
        return ranOut_;
    }

private:
    bool released_ = false;
    bool ranOut_ = false;
};

// One start: the program started with its splash and the document, Alt+F pressed as `when` says, the
// File menu closed again with Esc and the window closed.
StartSeen StartAndPressAltF(const SplashProgram& program, const KeyTime& when, bool fullTime) {
    StartSeen seen;
    SplashTimeHold hold;
    program.enableSplash(true);
    wxArrayString args;
    args.push_back(program.name);
    args.push_back(wxString::FromUTF8(program.document.string()));
    wxWeakRef<platform::SdiFrame> frame = program.start(args);
    if (!frame) return seen;
    bool opened = false, closed = false;
    frame->Bind(wxEVT_MENU_OPEN, [&opened](wxMenuEvent& event) {
        event.Skip();
        opened = true;
    });
    frame->Bind(wxEVT_MENU_CLOSE, [&closed](wxMenuEvent& event) {
        event.Skip();
        closed = true;
    });
    // Without a window manager the keyboard goes to the window under the pointer: the user's is on
    // the program's window, beside the splash in the middle of the screen.
    wxUIActionSimulator user;
    const wxRect window = frame->GetScreenRect();
    user.MouseMove(window.x + 20, window.y + window.height - 20);
    seen.splashShown = program.splashShown();
    if (when.whileShown) {
        PumpUntil([] { return false; }, when.after);
        seen.splashClosed = true;
    } else {
        // The splash's timer, run out early (or run out while the start was held): the splash's own
        // handler of its timer closes it, from the main loop as when its two seconds are up.
        const bool ranOut = hold.Release();
        std::unique_ptr<wxTimer> early;
        if (!fullTime || ranOut) {
            Settle();
            if (wxWindow* splash = splash::CSplashWindow::CurrentSplash()) {
                early = std::make_unique<wxTimer>(splash);
                early->StartOnce(1);
            }
        }
        seen.splashClosed = PumpUntil([&] { return !program.splashShown(); }, milliseconds(30000));
        if (early) early->Stop();
        if (when.after.count() > 0) PumpUntil([] { return false; }, when.after);
    }
    user.Char('f', wxMOD_ALT);
    seen.splashTimeHeld = hold.Release();
    seen.menuOpened = frame && PumpUntil([&] { return opened; }, milliseconds(3000));
    if (seen.menuOpened) {
        user.Char(WXK_ESCAPE);
        seen.menuClosed = PumpUntil([&] { return closed; }, milliseconds(3000));
    }
    if (frame) {
        if (wxDocument* document = frame->DocManager().GetCurrentDocument()) document->Modify(false);
        frame->Close(true);
    }
    seen.windowClosed = PumpUntil([&] { return !frame; }, milliseconds(10000));
    program.enableSplash(false);
    return seen;
}

}  // namespace

// Thirty starts: Alt+F pressed while the splash is shown (its Alt closes the splash, its F opens the
// menu), the moment the splash has closed, and 30 and 250 ms after; eight of the twenty-four splashes
// that close by themselves stay their full two seconds.
TEST_P(FirstKeyAfterSplash, AltFOpensTheFileMenuHoweverSoonAfterTheSplashItComes) {
    const SplashProgram& program = GetParam();
    ASSERT_TRUE(std::filesystem::exists(program.document)) << program.document;
    const KeyTime times[] = {
        {"while the splash is shown", true, milliseconds(300), 6, 0},
        {"the moment the splash closed", false, milliseconds(0), 12, 4},
        {"30 ms after the splash closed", false, milliseconds(30), 6, 2},
        {"250 ms after the splash closed", false, milliseconds(250), 6, 2},
    };
    for (const KeyTime& when : times) {
        int opened = 0, held = 0;
        for (int start = 1; start <= when.starts; ++start) {
            const std::string where = "start " + std::to_string(start) + ", Alt+F " + when.what;
            SCOPED_TRACE(where);
            ToolkitMessages messages;
            messages.At(where);
            const StartSeen seen = StartAndPressAltF(program, when, start <= when.fullTimeStarts);
            ASSERT_TRUE(seen.splashShown) << "no splash at the start";
            ASSERT_TRUE(seen.splashClosed) << "the splash did not close";
            EXPECT_TRUE(seen.menuOpened) << "Alt+F did not open the File menu";
            if (seen.menuOpened) EXPECT_TRUE(seen.menuClosed) << "Esc did not close the File menu";
            ASSERT_TRUE(seen.windowClosed) << "the window could not be closed";
            opened += seen.menuOpened ? 1 : 0;
            held += seen.splashTimeHeld ? 1 : 0;
            // What the toolkit said is reported with the place by the suite's own recorder.
            EXPECT_TRUE(messages.Said().empty()) << "the toolkit spoke on the terminal (Gtk-CRITICAL...)";
            if (HasFatalFailure()) return;
        }
        std::printf("%s: Alt+F %s opened the File menu in %d of %d starts (%d starts outlasted the splash's time)\n",
                    program.name, when.what, opened, when.starts, held);
    }
}

namespace {

// Counts the key presses and typed characters that reach a window of `frame` once the splash has gone
// (while it is shown, its own filter takes every key press before the windows see it).
class KeysReaching : public wxEventFilter {
public:
    explicit KeysReaching(wxWindow* frame) : frame_(frame) { wxEvtHandler::AddFilter(this); }
    ~KeysReaching() override { wxEvtHandler::RemoveFilter(this); }
    KeysReaching(const KeysReaching&) = delete;
    KeysReaching& operator=(const KeysReaching&) = delete;
    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_KEY_DOWN && type != wxEVT_CHAR && type != wxEVT_CHAR_HOOK) return Event_Skip;
        if (splash::CSplashWindow::CurrentSplash() != nullptr) return Event_Skip;
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (window != nullptr && frame_ && wxGetTopLevelParent(window) == frame_.get())
            seen_.push_back(std::string(type == wxEVT_KEY_DOWN ? "press " : type == wxEVT_CHAR ? "character " : "hook ") +
                            std::to_string(static_cast<wxKeyEvent&>(event).GetKeyCode()));
        return Event_Skip;
    }
    const std::vector<std::string>& Seen() const { return seen_; }

private:
    wxWeakRef<wxWindow> frame_;
    std::vector<std::string> seen_;
};

}  // namespace

// A key pressed while the splash is shown closes the splash and goes no further: the main window
// gets neither the press nor its character, whichever key it is (a letter, an arrow that would move
// the tree's selection, Enter, the menu key F10); the next key reaches the window.
TEST_P(FirstKeyAfterSplash, AKeyPressedWhileTheSplashIsShownClosesItAndGoesNoFurther) {
    const SplashProgram& program = GetParam();
    const struct {
        const char* what;
        int key;
    } keys[] = {{"a letter", 'a'}, {"the down arrow", WXK_DOWN}, {"Enter", WXK_RETURN}, {"F10", WXK_F10}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.what);
        SplashTimeHold hold;  // the splash stays until the key closes it
        program.enableSplash(true);
        wxArrayString args;
        args.push_back(program.name);
        args.push_back(wxString::FromUTF8(program.document.string()));
        wxWeakRef<platform::SdiFrame> frame = program.start(args);
        ASSERT_TRUE(frame);
        wxUIActionSimulator user;
        const wxRect window = frame->GetScreenRect();
        user.MouseMove(window.x + 20, window.y + window.height - 20);
        Settle();
        ASSERT_TRUE(program.splashShown()) << "no splash at the start";
        bool menuOpened = false;
        frame->Bind(wxEVT_MENU_OPEN, [&menuOpened](wxMenuEvent& event) {
            event.Skip();
            menuOpened = true;
        });
        std::vector<std::string> reached;
        {
            KeysReaching keysReaching(frame);
            user.Char(key.key);
            EXPECT_TRUE(PumpUntil([&] { return !program.splashShown(); }, milliseconds(3000))) << "the key did not close the splash";
            PumpUntil([] { return false; }, milliseconds(300));
            reached = keysReaching.Seen();
        }
        std::string codes;
        for (const std::string& code : reached) codes += " " + code;
        EXPECT_TRUE(reached.empty()) << "the key reached the main window (" << codes << ")";
        EXPECT_FALSE(menuOpened) << "the key opened a menu of the main window";
        if (menuOpened) {
            user.Char(WXK_ESCAPE);
            PumpUntil([] { return false; }, milliseconds(300));
        }
        {
            KeysReaching keysReaching(frame);
            user.Char('b');
            PumpUntil([&] { return !keysReaching.Seen().empty(); }, milliseconds(3000));
            EXPECT_FALSE(keysReaching.Seen().empty()) << "the key after the splash did not reach the main window";
        }
        hold.Release();
        if (wxDocument* document = frame->DocManager().GetCurrentDocument()) document->Modify(false);
        frame->Close(true);
        ASSERT_TRUE(PumpUntil([&] { return !frame; }, milliseconds(10000)));
        program.enableSplash(false);
    }
}

}  // namespace guitest
