/*
 * Drives a program's windows as a user would and gathers the display and keyboard faults it meets
 * into a WalkFindings. The menu, toolbar and form-button walks open dialogs through an OpenerRun
 * and hand them to LookAtDialogAndCancel, which measures the dialog, walks those behind its own
 * "..." buttons and leaves with Esc. ToolkitMessages meanwhile files GTK's warnings under the
 * place last given to At, so the walks name the place before they act. What the walks collect
 * fails a test only through Report and ReportToolkitMessages; faults of focus, Esc or the modified
 * state fail it on the spot.
 */
#include "gui/common/desktop_walk.h"

#include <dlfcn.h>

#include <chrono>
#include <cstring>
#include <typeinfo>
#include <iostream>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "gui/common/opener_run.h"
#include "gui/common/keyboard_walk.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/whole_values.h"

namespace guitest {

// Makes this object the one that receives the toolkit's messages and remembers the one before it
// in outer_. Objects nest like scopes: the innermost collects, and its destructor puts the outer
// one back.
ToolkitMessages::ToolkitMessages() {
    // A static, so the writer is set once per process however many objects are made: GLib allows
    // g_log_set_writer_func to be called only once.
    static const bool installed = [] {
        using SetWriter = void (*)(Writer, void*, void (*)(void*));
        // Looked up among the libraries already loaded, so the tests need no GLib headers or link
        // of their own. When either function is missing no writer is set and the object collects
        // nothing.
        const auto set = reinterpret_cast<SetWriter>(dlsym(RTLD_DEFAULT, "g_log_set_writer_func"));
        print_ = reinterpret_cast<Writer>(dlsym(RTLD_DEFAULT, "g_log_writer_default"));
        if (set == nullptr || print_ == nullptr) return false;
        set(&Write, nullptr, nullptr);
        return true;
    }();
    if (!installed) return;
    std::lock_guard<std::mutex> lock(handover_);
    outer_ = current_.exchange(this);
}

// Hands the collected messages to the outer object, so a message nobody read in an inner scope
// still reaches the outer one's report. An object that is not the current one, or has no outer
// one, just drops its list.
ToolkitMessages::~ToolkitMessages() {
    std::lock_guard<std::mutex> lock(handover_);
    ToolkitMessages* self = this;
    if (!current_.compare_exchange_strong(self, outer_) || outer_ == nullptr) return;
    // Both lists are locked in one step, and after handover_, the same order that Write uses;
    // taking them the other way round could deadlock with a thread that is logging.
    std::scoped_lock both(mutex_, outer_->mutex_);
    outer_->said_.insert(outer_->said_.end(), said_.begin(), said_.end());
}

// Applies to messages that arrive from now on; those already collected keep the place they were
// filed under.
void ToolkitMessages::At(const std::string& where) {
    std::lock_guard<std::mutex> lock(mutex_);
    where_ = where;
}

// Refiles messages once the place is better known. The match includes the ": " that Write puts
// after the place, so renaming "form 1" leaves "form 12: ..." alone; the cut is made at
// from.size(), which keeps the ": " and the text after it.
void ToolkitMessages::Rename(const std::string& from, const std::string& to) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string prefix = from + ": ";
    for (std::string& said : said_)
        if (said.compare(0, prefix.size(), prefix) == 0) said = to + said.substr(from.size());
}

std::vector<std::string> ToolkitMessages::Said() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return said_;
}

// GLib calls this for each structured log record, on whichever thread logs. Warnings and criticals
// of the three toolkit domains are filed with the current object; every record, filed or not, then
// goes on to the default writer, so the console output stays as it was.
int ToolkitMessages::Write(int level, const Field* fields, std::size_t count, void* data) {
    constexpr int kCritical = 1 << 3, kWarning = 1 << 4;  // G_LOG_LEVEL_CRITICAL, G_LOG_LEVEL_WARNING
    if ((level & (kCritical | kWarning)) != 0) {
        std::string domain, message;
        for (std::size_t i = 0; i < count; ++i) {
            const auto text = [&] {
                const auto* value = static_cast<const char*>(fields[i].value);
                if (value == nullptr) return std::string();
                // A negative length marks a zero-terminated value; otherwise the value need not
                // end in a zero and exactly that many bytes are taken.
                return fields[i].length < 0 ? std::string(value) : std::string(value, fields[i].length);
            };
            if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0) domain = text();
            if (std::strcmp(fields[i].key, "MESSAGE") == 0) message = text();
        }
        if (domain == "Gtk" || domain == "Gdk" || domain == "GLib-GObject") {
            // Held until the message is stored, so the destructor, which takes the same lock
            // first, cannot end the object between reading current_ and writing to it.
            std::lock_guard<std::mutex> handover(handover_);
            if (ToolkitMessages* self = current_; self != nullptr) {
                std::lock_guard<std::mutex> lock(self->mutex_);
                self->said_.push_back(self->where_ + ": " + domain + " " + message);
            }
        }
    }
    return print_(level, fields, count, data);
}

// Turns each collected fault into a test failure of its own. The largest tab count is no fault and
// is only printed.
void WalkFindings::Report() const {
    for (const std::string& field : cut) ADD_FAILURE() << field;
    for (const std::string& dialog : offScreen) ADD_FAILURE() << "beyond a 1366 x 768 screen: " << dialog;
    for (const std::string& tab : hiddenTabs) ADD_FAILURE() << "tab behind the scroll arrows: " << tab;
    for (const std::string& place : uncovered)
        ADD_FAILURE() << "a placeholder with nothing over it (its sheet or grid was not placed): " << place;
    for (const std::string& line : mnemonics) ADD_FAILURE() << "a label the keyboard cannot reach by its letter: " << line;
    for (const std::string& line : tabStops) ADD_FAILURE() << "the Tab key: " << line;
    if (mostTabs > 0) std::cout << "the most tabs, " << mostTabs << ", at " << mostTabsAt << "\n";
}

// Looks for template placeholders that are still visible because no control was laid over them.
// Bare windows are judged here and everything else is searched further; other top-level windows
// are left out, as they are forms of their own.
void CollectUncoveredPlaceholders(const wxWindow& form, const std::string& where, std::vector<std::string>& uncovered) {
    for (const wxWindow* child : form.GetChildren()) {
        if (child->IsTopLevel()) continue;
        // A placeholder is a bare window (not a control, panel or picture deriving from it) with the
        // template's id and nothing in it.
        const bool bare = typeid(*child) == typeid(wxWindow) && child->GetId() >= 0 && child->GetChildren().empty();
        if (!bare) {
            CollectUncoveredPlaceholders(*child, where, uncovered);
            continue;
        }
        if (!child->IsShownOnScreen()) continue;
        const wxRect place = child->GetRect();
        bool covered = false;
        // Siblings share a parent, so their rectangles can be compared directly. One sibling must
        // contain the whole placeholder: over one of 200 x 100 px, a grid of 200 x 99 px at the
        // same corner does not count, nor do two that cover half each.
        for (const wxWindow* sibling : child->GetParent()->GetChildren())
            if (sibling != child && !sibling->IsTopLevel() && sibling->IsShown() && sibling->GetRect().Contains(place))
                covered = true;
        if (!covered)
            uncovered.push_back(where + " placeholder " + std::to_string(child->GetId()) + " (" +
                                std::to_string(place.width) + " x " + std::to_string(place.height) + " px)");
    }
}

namespace {

// The names of `window`'s single-line entries, shown on screen, that cut the number they hold.
void CollectCutFields(const wxWindow& window, const std::string& where, std::vector<std::string>& cut) {
    for (const wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (const auto* entry = dynamic_cast<const wxTextCtrl*>(child)) {
            if (entry->IsShownOnScreen() && IsNumberText(entry->GetValue()) && !platform::ShowsWholeValue(*entry))
                cut.push_back(where + " id " + std::to_string(entry->GetId()) + " \"" + entry->GetValue().utf8_string() +
                              "\" " + std::to_string(platform::EntryTextWidth(*entry)) + " px in " +
                              std::to_string(platform::EntryVisibleWidth(*entry)) + " px");
            // An entry is finished here whether or not it was cut; its insides are not searched.
            continue;
        }
        if (const auto* grid = dynamic_cast<const wxGrid*>(child)) {
            // A grid draws its cells itself, so they are read through CutCells and not as child
            // windows.
            if (grid->IsShownOnScreen())
                for (std::string& cell : CutCells(*grid, where, CellsToRead::Numbers)) cut.push_back(std::move(cell));
            continue;
        }
        CollectCutFields(*child, where, cut);
    }
}

// Esc closes `dialog`, whatever has the keyboard in it; closed by hand when it does not.
void CancelWithEsc(wxDialog& dialog, const std::string& where) {
    PressKey(WXK_ESCAPE);
    // The key is handled by the event loop, so the dialog gets up to two seconds to leave its
    // modal state before Esc counts as having failed.
    PumpUntil([&] { return !dialog.IsModal(); }, std::chrono::milliseconds(2000));
    if (dialog.IsModal()) {
        const wxWindow* focus = wxWindow::FindFocus();
        const wxWindow* top = focus != nullptr ? wxGetTopLevelParent(const_cast<wxWindow*>(focus)) : nullptr;
        ADD_FAILURE() << where << ": Esc left it open (the keyboard in "
                      << (focus != nullptr ? focus->GetClassInfo()->GetClassName() : L"nothing") << " of \""
                      << (top != nullptr ? top->GetLabel().utf8_string() : std::string()) << "\")";
    }
    // After a failure the dialog must still be closed, or the modal loop of the code that opened
    // it would never return and the walk would hang there.
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
}

// Each button of `dialog` that opens a window of its own ("..."), but runs no calculation: the
// dialog it opens shows its whole values, fits the screen, and Esc cancels it.
void WalkNestedDialogs(wxDialog& dialog, const std::string& where, WalkFindings& found, ToolkitMessages* messages) {
    std::vector<wxButton*> buttons;
    CollectButtons(dialog, buttons);
    for (wxButton* button : buttons) {
        const std::string label = button->GetLabelText().utf8_string();
        // The length test comes first because size() - 3 would wrap round for a shorter label.
        // "Bars..." has 7 bytes, is compared from byte 4 and is taken; "OK" is passed over by its
        // length alone.
        if (label.size() < 3 || label.compare(label.size() - 3, 3, "...") != 0 || label.find("計算") != std::string::npos)
            continue;
        const std::string at = where + " > \"" + label + "\"";
        // The button is held weakly because pressing it runs the program's own handler;
        // PressButton does nothing if the button is gone by then.
        wxWeakRef<wxButton> pressed = button;
        OpenerRun run;
        run.Run([pressed] { PressButton(pressed); },
                [&](wxDialog& inner) {
                    ++found.nested;
                    if (messages != nullptr) messages->At(at);
                    // Numbered by the running count in `found`, so nested dialogs of different
                    // outer dialogs get different picture names as long as they share one
                    // WalkFindings.
                    SaveShot(inner, "nested_" + std::to_string(found.nested));
                    CollectCutFieldsWhenLaidOut(inner, at, found.cut);
                    CollectOffScreen(inner, at, found.offScreen);
                    CollectHiddenTabs(inner, at, found);
                    CollectMnemonicFaults(inner, at, found.mnemonics);
                    CollectTabOrderFaults(inner, at, found.tabStops);
                    CancelWithEsc(inner, at);
                });
        // From here on a message belongs to the outer dialog again.
        if (messages != nullptr) messages->At(where);
        // A nested dialog can close the outer one too; the remaining plain pointers in `buttons`
        // must then not be used.
        if (!dialog.IsModal()) return;
    }
}

}  // namespace

// Sends the click event straight to the button's handlers, without the mouse. The call returns
// when the handler does, so for a button that opens a modal dialog that is after the dialog has
// closed.
void PressButton(const wxWeakRef<wxButton>& button) {
    if (!button) return;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button.get());
    button->ProcessWindowEvent(click);
}

namespace {

// Adds the window itself when it is a tab control, then those inside it, so an outer one comes
// before the ones on its pages.
void CollectBooks(wxWindow& window, std::vector<wxBookCtrlBase*>& books) {
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(&window)) books.push_back(book);
    for (wxWindow* child : window.GetChildren()) CollectBooks(*child, books);
}

}  // namespace

// Brings the pages of each tab control to the front, so that those filled or laid out on first
// showing are ready for later checks, then returns each outer control to the page it had.
void ShowEveryTabOnce(wxWindow& form) {
    std::vector<wxBookCtrlBase*> books;
    CollectBooks(form, books);
    for (wxBookCtrlBase* book : books) {
        const int first = book->GetSelection();
        for (size_t page = 0; page < book->GetPageCount(); ++page) {
            // Selecting the page in front would change nothing. With three pages and page 0 in
            // front, 0 is skipped and 1 and 2 are selected; with page 2 in front, 0, 1 and 2 are
            // selected in turn, since the selection has moved on by the time 2 comes up.
            if (static_cast<int>(page) == book->GetSelection()) continue;
            book->SetSelection(page);
            Settle();
            // The tab controls of the page now in front, made with it or before.
            std::vector<wxBookCtrlBase*> inner;
            CollectBooks(*book->GetPage(page), inner);
            for (wxBookCtrlBase* tabs : inner) {
                for (size_t tab = 1; tab < tabs->GetPageCount(); ++tab) {
                    tabs->SetSelection(tab);
                    Settle();
                }
                // An inner control ends on its first tab, not on the one it had before.
                if (tabs->GetPageCount() > 1) tabs->SetSelection(0);
            }
        }
        // The selection is -1 when no page was in front, and then there is nothing to go back to.
        if (first >= 0 && first != book->GetSelection()) book->SetSelection(static_cast<size_t>(first));
        Settle();
    }
}

// A field can look cut while the layout is still under way, so the search is repeated until it
// finds nothing or two seconds have passed. A dialog with a real cut therefore takes the full two
// seconds.
void CollectCutFieldsWhenLaidOut(const wxWindow& window, const std::string& where, std::vector<std::string>& cut) {
    std::vector<std::string> found;
    PumpUntil(
        [&] {
            // Each pass starts afresh; otherwise a field would be listed once per pass, and one
            // that has since got its full width would stay listed.
            found.clear();
            CollectCutFields(window, where, found);
            return found.empty();
        },
        std::chrono::milliseconds(2000));
    cut.insert(cut.end(), found.begin(), found.end());
}

// Gathers the buttons a user could press now, in child order: shown on screen and enabled. Buttons
// of other top-level windows, such as a dialog owned by this one, are not among them. The pointers
// are good only as long as the window keeps its buttons.
void CollectButtons(wxWindow& window, std::vector<wxButton*>& buttons) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child)) {
            if (button->IsShownOnScreen() && button->IsEnabled()) buttons.push_back(button);
            continue;
        }
        if (!child->IsTopLevel()) CollectButtons(*child, buttons);
    }
}

// A laptop's screen of 1366 x 768, less a title bar and a desktop panel (68 px).
constexpr int kScreenWidth = 1366, kScreenHeight = 768 - 68;

void CollectOffScreen(wxDialog& dialog, const std::string& where, std::vector<std::string>& off) {
    // The limit is 1366 x 700, as 768 - 68 = 700: a dialog of 1000 x 720 px is listed although it
    // is less than 768 high. This looks at the size alone; the place is judged separately, so one
    // dialog can be listed for both.
    const wxSize size = dialog.GetSize();
    if (size.x > kScreenWidth || size.y > kScreenHeight)
        off.push_back(where + ": " + std::to_string(size.x) + " x " + std::to_string(size.y) + " px");
    // Its frame where it opened: wholly on the screen. Opened from a window that lies within a laptop's
    // 1366 x 768 (the programs' main window), it lies there too; a dialog a test opens without a
    // window is centred on the test's display, taller than the laptop's, and must lie on that.
    const wxRect frame = dialog.GetScreenRect();
    // A window that lies on no display gives wxNOT_FOUND, and the first display is used instead.
    const int display = wxDisplay::GetFromWindow(&dialog);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    const wxRect laptop = area.Intersect(wxRect(0, 0, kScreenWidth, 768));
    const wxWindow* owner = dialog.GetParent() != nullptr ? wxGetTopLevelParent(dialog.GetParent()) : nullptr;
    // An owner that is hidden or reaches past the laptop's area does not count, and the dialog is
    // then held only to the display. With the main window inside the area, a dialog 600 px wide at
    // x = 800 ends at 1400 and is listed, as 1400 is more than 1366.
    const bool fromLaptopWindow = owner != nullptr && owner->IsShown() && laptop.Contains(owner->GetScreenRect());
    if (!(fromLaptopWindow ? laptop : area).Contains(frame))
        off.push_back(where + ": " + std::to_string(frame.width) + " x " + std::to_string(frame.height) + " at +" +
                      std::to_string(frame.x) + "+" + std::to_string(frame.y) + (fromLaptopWindow ? ", beyond 1366 x 768" : ", beyond the screen"));
    std::vector<wxButton*> buttons;
    CollectButtons(dialog, buttons);
    // Taken in screen coordinates because the buttons may sit in panels at any depth, each with
    // its own origin.
    const wxRect inside(dialog.ClientToScreen(wxPoint(0, 0)), dialog.GetClientSize());
    for (wxButton* button : buttons)
        if (!inside.Contains(button->GetScreenRect()))
            off.push_back(where + ": button \"" + button->GetLabelText().utf8_string() + "\" outside");
}

// Finds the tabs that cannot be seen by probing: HitTest is asked about points 3 px apart over the
// top of the control, y from 4 to 37, and a tab that no point meets is reported by its text. It
// relies on the tabs being along the top edge.
std::vector<std::string> HiddenTabs(wxBookCtrlBase& book) {
    std::vector<bool> seen(book.GetPageCount(), false);
    const wxSize size = book.GetClientSize();
    for (int y = 4; y < 40 && y < size.y; y += 3) {
        for (int x = 2; x < size.x; x += 3) {
            long flags = 0;
            const int tab = book.HitTest(wxPoint(x, y), &flags);
            // Between and beside the tabs HitTest gives a negative number, which must not be used
            // as an index.
            if (tab >= 0 && tab < static_cast<int>(seen.size())) seen[static_cast<std::size_t>(tab)] = true;
        }
    }
    std::vector<std::string> hidden;
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (!seen[i]) hidden.push_back(book.GetPageText(i).utf8_string());
    return hidden;
}

void CollectHiddenTabs(wxWindow& window, const std::string& where, WalkFindings& found) {
    for (wxWindow* child : window.GetChildren()) {
        // Pages that are not in front are skipped here, so a tab control inside one is judged only
        // when its page is shown.
        if (child->IsTopLevel() || !child->IsShownOnScreen()) continue;
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child)) {
            const int tabs = static_cast<int>(book->GetPageCount());
            // Only a larger count replaces the record, so of two equal ones the first place met is
            // kept.
            if (tabs > found.mostTabs) {
                found.mostTabs = tabs;
                found.mostTabsAt = where;
            }
            for (const std::string& tab : HiddenTabs(*book)) found.hiddenTabs.push_back(where + ": \"" + tab + "\"");
        }
        // The search goes on inside a tab control as well, for those on its front page.
        CollectHiddenTabs(*child, where, found);
    }
}

// Returns the number of tabs of the largest tab control on show, 0 when there is none, and reports
// its findings itself. The caller still has to close the sheet.
int ExpectEveryTabShownOnScreen(wxDialog& sheet, const std::string& where) {
    WalkFindings found;
    PumpUntil(
        [&] {
            // A pass made before the tabs have their final width may find some hidden, so only the
            // last pass counts.
            found = WalkFindings();
            CollectHiddenTabs(sheet, where, found);
            return found.hiddenTabs.empty();
        },
        std::chrono::milliseconds(2000));
    CollectOffScreen(sheet, where, found.offScreen);
    for (const std::string& off : found.offScreen) ADD_FAILURE() << "beyond a 1366 x 768 screen: " << off;
    for (const std::string& tab : found.hiddenTabs) ADD_FAILURE() << "tab behind the scroll arrows: " << tab;
    return found.mostTabs;
}

void ExpectEverySheetShowsItsTabs(const std::vector<SheetWithTabs>& sheets) {
    for (const SheetWithTabs& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        OpenerRun run;
        int tabs = 0;
        // The sheet is closed inside the visitor, because sheet.open may not return before its
        // modal dialog ends. If no dialog opens, `tabs` stays 0 and the count below is compared
        // with that.
        EXPECT_TRUE(run.Run(sheet.open, [&](wxDialog& dialog) {
            tabs = ExpectEveryTabShownOnScreen(dialog, sheet.name);
            SaveShot(dialog, sheet.name);
            dialog.EndModal(wxID_CANCEL);
        }));
        EXPECT_EQ(tabs, sheet.tabs);
    }
}

// Lists the commands with their full path, such as "File > Export > Table". A submenu adds its
// name to the path but is not listed itself, so a menu holding only separators gives nothing.
void CollectMenuCommands(const wxMenu& menu, const std::string& path, std::vector<std::pair<int, std::string>>& items) {
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator()) continue;
        const std::string at = path + " > " + item->GetItemLabelText().utf8_string();
        if (item->IsSubMenu())
            CollectMenuCommands(*item->GetSubMenu(), at, items);
        else
            items.emplace_back(item->GetId(), at);
    }
}

void LookAtDialogAndCancel(wxDialog& dialog, const std::string& where, const std::string& shot, WalkFindings& found,
                           ToolkitMessages* messages) {
    // Counted before anything else, which is why the callers number their pictures with
    // found.dialogs + 1.
    ++found.dialogs;
    if (messages != nullptr) messages->At(where);
    SaveShot(dialog, shot);
    CollectCutFieldsWhenLaidOut(dialog, where, found.cut);
    CollectOffScreen(dialog, where, found.offScreen);
    CollectHiddenTabs(dialog, where, found);
    // The keyboard is in the dialog, on a field that can be edited when it has one; Esc cancels it
    // from there.
    wxWindow* focus = wxWindow::FindFocus();
    // Checked before the nested dialogs are walked, since each of those takes the keyboard to
    // itself.
    EXPECT_TRUE(focus != nullptr && wxGetTopLevelParent(focus) == &dialog) << where << ": no focus";
    // The cast gives null for no focus and for other controls, so only a text entry has to be
    // editable; a button or list may hold the keyboard too.
    if (auto* entry = dynamic_cast<wxTextCtrl*>(focus)) {
        EXPECT_TRUE(entry->IsEditable()) << where;
    }
    CollectMnemonicFaults(dialog, where, found.mnemonics);
    CollectTabOrderFaults(dialog, where, found.tabStops);
    // Comes after the dialog's own checks and before Esc, as the nested dialogs can be opened only
    // while this one is still up.
    WalkNestedDialogs(dialog, where, found, messages);
    CancelWithEsc(dialog, where);
}

void WalkDialogsOfFormButtons(wxWindow& form, const std::string& where, const std::string& shotPrefix,
                              const std::function<bool()>& modified, const std::function<bool()>& stillShown,
                              WalkFindings& found, ToolkitMessages& messages) {
    std::vector<wxButton*> buttons;
    CollectButtons(form, buttons);
    for (wxButton* button : buttons) {
        const std::string label = button->GetLabelText().utf8_string();
        if (label.find("計算") != std::string::npos) continue;  // runs a calculation, opens no input
        const std::string at = where + " button \"" + label + "\"";
        OpenerRun run;
        // Compared again once the dialog is cancelled: looking at a dialog and leaving it must not
        // mark the document as changed.
        const bool modifiedBefore = modified();
        // What the toolkit says as the dialog is made and first shown is the dialog's.
        messages.At(at);
        wxWeakRef<wxButton> pressed = button;
        // The result is not checked, so a button that opens no dialog is accepted here, unlike a
        // menu command.
        run.Run([pressed] { PressButton(pressed); },
                [&](wxDialog& dialog) {
                    LookAtDialogAndCancel(dialog, at, shotPrefix + "_" + std::to_string(found.dialogs + 1), found,
                                          &messages);
                });
        EXPECT_EQ(modified(), modifiedBefore) << at;
        messages.At(where);
        // When the form has been replaced, the other buttons collected from it may be gone with
        // it.
        if (!stillShown()) break;
    }
}

// First lists everything that can be picked, then picks the items one at a time. `opensDialog`
// decides by id which commands count, and each of those must be enabled, open a dialog and leave
// the modified state alone.
void WalkMenuAndToolbarDialogs(wxFrame& frame, const std::function<bool(int)>& opensDialog,
                               const std::function<void()>& openTitle, const std::function<bool()>& modified,
                               WalkFindings& found, ToolkitMessages& messages) {
    // What the user can pick: the menu bar's items, a title without items, the toolbar's buttons.
    struct Pick {
        int id;  // wxID_NONE: the menu title
        std::string where;
        bool tool;
    };
    std::vector<Pick> picks;
    wxMenuBar& bar = *frame.GetMenuBar();
    for (std::size_t m = 0; m < bar.GetMenuCount(); ++m) {
        const std::string title = bar.GetMenuLabelText(m).utf8_string();
        std::vector<std::pair<int, std::string>> items;
        CollectMenuCommands(*bar.GetMenu(m), title, items);
        for (const auto& [id, where] : items) picks.push_back({id, where, false});
        // A title without items has no command id, so it is kept as wxID_NONE and later run
        // through openTitle.
        if (items.empty()) picks.push_back({wxID_NONE, title, false});
    }
    wxToolBar* toolbar = frame.GetToolBar();
    // Without a toolbar the loop adds nothing, so a pick marked as a tool also means that
    // `toolbar` is not null.
    for (std::size_t t = 0; toolbar != nullptr && t < toolbar->GetToolsCount(); ++t) {
        const wxToolBarToolBase* tool = toolbar->GetToolByPos(static_cast<int>(t));
        if (!tool->IsSeparator())
            picks.push_back({tool->GetId(), "toolbar \"" + tool->GetShortHelp().utf8_string() + "\"", true});
    }
    int biggest = 0;
    std::string biggestAt;
    // Runs the update handlers now, so the enabled states read below match the program's present
    // state and do not wait for idle time.
    frame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    for (const Pick& pick : picks) {
        // Entries of the recent-files list open a file, not a dialog, and depend on what was
        // opened before.
        const bool recentFile = pick.id >= wxID_FILE1 && pick.id <= wxID_FILE9;
        if (recentFile || (pick.id != wxID_NONE && !opensDialog(pick.id))) continue;
        const bool enabled = pick.tool ? toolbar->GetToolEnabled(pick.id)
                                       : (pick.id == wxID_NONE || bar.FindItem(pick.id) == nullptr || bar.IsEnabled(pick.id));
        EXPECT_TRUE(enabled) << pick.where << ": not offered";
        if (!enabled) continue;
        const bool modifiedBefore = modified();
        messages.At(pick.where);
        OpenerRun run;
        const bool opened = run.Run(
            [&] {
                // Each kind goes in where its real event would: a toolbar click at the toolbar
                // with the toolbar as its source, a menu command at the frame's handler.
                if (pick.id == wxID_NONE) {
                    openTitle();
                } else if (pick.tool) {
                    wxCommandEvent click(wxEVT_TOOL, pick.id);
                    click.SetEventObject(toolbar);
                    toolbar->ProcessWindowEvent(click);
                } else {
                    wxCommandEvent menu(wxEVT_MENU, pick.id);
                    frame.GetEventHandler()->ProcessEvent(menu);
                }
            },
            [&](wxDialog& dialog) {
                const wxSize size = dialog.GetSize();
                // Size is compared by area: 600 x 400 = 240000 stays ahead of 500 x 450 = 225000,
                // and a tie keeps the earlier dialog.
                if (size.x * size.y > biggest) {
                    biggest = size.x * size.y;
                    biggestAt = pick.where + " (" + std::to_string(size.x) + " x " + std::to_string(size.y) + ")";
                    SaveShot(dialog, "menu_dialog_biggest");
                }
                LookAtDialogAndCancel(dialog, pick.where, "menu_dialog_" + std::to_string(found.dialogs + 1), found,
                                      &messages);
            });
        EXPECT_TRUE(opened) << pick.where << ": opened no dialog";
        if (opened) found.opened.push_back(pick.where);
        EXPECT_EQ(modified(), modifiedBefore) << pick.where;
        PumpEvents();
    }
    std::cout << found.dialogs << " dialogs from the menus and the toolbar, " << found.nested
              << " opened from them; the largest: " << biggestAt << "\n";
}

void ReportToolkitMessages(const ToolkitMessages& messages) {
    // Lets pending events run first, so that messages they cause are still in the list read below.
    PumpEvents();
    for (const std::string& said : messages.Said()) ADD_FAILURE() << "the toolkit said at " << said;
}

// Steps down the tree from the selected item and returns the form shown after each completed step,
// the starting form not included. It stops at the last item, or at the first step where the
// selection or the keyboard goes astray, so a short result comes with a failure.
std::vector<int> WalkTreeWithDownKey(wxTreeCtrl& tree, const std::function<int()>& currentForm,
                                     ToolkitMessages& messages) {
    std::vector<int> formsSeen;
    // The item under `item` in the tree as it is unfolded, whether scrolled into view or not.
    const auto below = [&tree](wxTreeItemId item) {
        wxTreeItemIdValue cookie;
        // An unfolded item is followed by its first child. Otherwise the search climbs until an
        // ancestor has a next sibling: from the last child of A it goes up to A and on to A's
        // sibling B. Reaching the root without one gives an invalid item, which ends the walk.
        if (tree.ItemHasChildren(item) && tree.IsExpanded(item)) return tree.GetFirstChild(item, cookie);
        for (; item.IsOk() && item != tree.GetRootItem(); item = tree.GetItemParent(item)) {
            const wxTreeItemId sibling = tree.GetNextSibling(item);
            if (sibling.IsOk()) return sibling;
        }
        return wxTreeItemId();
    };
    // The expected item is worked out anew from the selection before each key press, because
    // showing a form may fold or unfold parts of the tree.
    for (wxTreeItemId next = below(tree.GetSelection()); next.IsOk(); next = below(tree.GetSelection())) {
        const std::string step = "the Down key from form " + std::to_string(currentForm());
        messages.At(step);
        PressKey(WXK_DOWN);
        PumpUntil([&] { return tree.GetSelection() == next; }, std::chrono::milliseconds(2000));
        if (tree.GetSelection() != next) {
            ADD_FAILURE() << "after " << formsSeen.size() << " steps, form " << currentForm() << " took the keyboard";
            break;
        }
        // The new form gets time to finish showing before its number is read and the focus is
        // checked; a form that grabs the keyboard late would otherwise go unnoticed.
        Settle();
        // What the toolkit said in the step is the next form's, or the last of the form left.
        messages.Rename(step, step + " to form " + std::to_string(currentForm()));
        // The selection can be right while the keyboard has moved into the form; the next Down key
        // would then go there and not to the tree.
        if (wxWindow::FindFocus() != &tree) {
            ADD_FAILURE() << "form " << currentForm() << " took the keyboard from the tree";
            break;
        }
        formsSeen.push_back(currentForm());
    }
    return formsSeen;
}

}  // namespace guitest
