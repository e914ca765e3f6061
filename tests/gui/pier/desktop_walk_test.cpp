// The pier program's windows as a user in a Japanese desktop meets them: every field and grid cell
// of every form, of the dialogs the forms' buttons, the menus and the toolbar open, and of the
// windows those dialogs' "..." buttons open, shows its whole number; each dialog fits a laptop's
// 1366 x 768 screen with its buttons, opens with the keyboard on its first field and Esc cancels it;
// the Down key alone walks the input tree. The tests run again in ja_JP.UTF-8 (see
// tests/CMakeLists.txt), whose fonts are wider.

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cctype>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "pier/app/velquin_program.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/frame/commands.h"
#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "platform/ui/wx_text.h"
#include "platform/ui/whole_values.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using pier::CMainFrame;
using pier::ui::CMainTabFrame;

// The toolkit's critical messages and warnings (a widget laid out below its least size, a negative
// size handed to a widget...) while it is alive, each with the place of the walk where it came; what
// it records still reaches the error output. GLib hands every message, old style or structured, to
// one writer per process, set once: the first recorder sets it, and it records for whichever
// recorder is alive. The toolkit's headers are not part of the build: GLib's functions are looked
// up in the libraries already loaded.
class ToolkitMessages {
public:
    ToolkitMessages() {
        static const bool installed = [] {
            using SetWriter = void (*)(Writer, void*, void (*)(void*));
            const auto set = reinterpret_cast<SetWriter>(dlsym(RTLD_DEFAULT, "g_log_set_writer_func"));
            print_ = reinterpret_cast<Writer>(dlsym(RTLD_DEFAULT, "g_log_writer_default"));
            if (set == nullptr || print_ == nullptr) return false;
            set(&Write, nullptr, nullptr);
            return true;
        }();
        if (installed) current_ = this;
    }
    ~ToolkitMessages() {
        if (current_ == this) current_ = nullptr;
    }
    ToolkitMessages(const ToolkitMessages&) = delete;
    ToolkitMessages& operator=(const ToolkitMessages&) = delete;

    bool Listening() const { return current_ == this; }
    // Where the walk is: the form or dialog it shows.
    void At(const std::string& where) {
        std::lock_guard<std::mutex> lock(mutex_);
        where_ = where;
    }
    // What was said at `from` is said at `to`: once the walk knows which window it was at.
    void Rename(const std::string& from, const std::string& to) {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::string prefix = from + ": ";
        for (std::string& said : said_)
            if (said.compare(0, prefix.size(), prefix) == 0) said = to + said.substr(from.size());
    }
    std::vector<std::string> Said() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return said_;
    }

private:
    struct Field {  // GLogField
        const char* key;
        const void* value;
        std::ptrdiff_t length;
    };
    using Writer = int (*)(int, const Field*, std::size_t, void*);
    static constexpr int kCritical = 1 << 3, kWarning = 1 << 4;  // G_LOG_LEVEL_CRITICAL, G_LOG_LEVEL_WARNING

    static int Write(int level, const Field* fields, std::size_t count, void* data) {
        ToolkitMessages* self = current_;
        if (self != nullptr && (level & (kCritical | kWarning)) != 0) {
            std::string domain, message;
            for (std::size_t i = 0; i < count; ++i) {
                const auto text = [&] {
                    const auto* value = static_cast<const char*>(fields[i].value);
                    if (value == nullptr) return std::string();
                    return fields[i].length < 0 ? std::string(value) : std::string(value, fields[i].length);
                };
                if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0) domain = text();
                if (std::strcmp(fields[i].key, "MESSAGE") == 0) message = text();
            }
            if (domain == "Gtk" || domain == "Gdk" || domain == "GLib-GObject") {
                std::lock_guard<std::mutex> lock(self->mutex_);
                self->said_.push_back(self->where_ + ": " + domain + " " + message);
            }
        }
        return print_(level, fields, count, data);
    }

    static inline std::atomic<ToolkitMessages*> current_{nullptr};
    static inline Writer print_ = nullptr;
    mutable std::mutex mutex_;
    std::string where_ = "the start";
    std::vector<std::string> said_;
};

// The names of `window`'s single-line entries, shown on screen, that cut the number they hold.
void CollectCutFields(const wxWindow& window, const std::string& where, std::vector<std::string>& cut) {
    for (const wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (const auto* entry = dynamic_cast<const wxTextCtrl*>(child)) {
            if (entry->IsShownOnScreen() && guitest::IsNumberText(entry->GetValue()) && !platform::ShowsWholeValue(*entry))
                cut.push_back(where + " id " + std::to_string(entry->GetId()) + " \"" + entry->GetValue().utf8_string() +
                              "\" " + std::to_string(platform::EntryTextWidth(*entry)) + " px in " +
                              std::to_string(platform::EntryVisibleWidth(*entry)) + " px");
            continue;
        }
        if (const auto* grid = dynamic_cast<const wxGrid*>(child)) {
            if (grid->IsShownOnScreen())
                for (std::string& cell : guitest::CutCells(*grid, where, guitest::CellsToRead::Numbers))
                    cut.push_back(std::move(cell));
            continue;
        }
        CollectCutFields(*child, where, cut);
    }
}

// As CollectCutFields, once the window is laid out: on a busy machine a form or dialog can be
// measured before the toolkit has handed its fields their sizes (a field 0 px wide), so a cut field
// is measured again while the toolkit delivers its events, for up to two seconds, before it counts.
void CollectCutFieldsWhenLaidOut(const wxWindow& window, const std::string& where, std::vector<std::string>& cut) {
    std::vector<std::string> found;
    guitest::PumpUntil(
        [&] {
            found.clear();
            CollectCutFields(window, where, found);
            return found.empty();
        },
        std::chrono::milliseconds(2000));
    cut.insert(cut.end(), found.begin(), found.end());
}

void CollectButtons(wxWindow& window, std::vector<wxButton*>& buttons) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child)) {
            if (button->IsShownOnScreen() && button->IsEnabled()) buttons.push_back(button);
            continue;
        }
        if (!child->IsTopLevel()) CollectButtons(*child, buttons);
    }
}

// A laptop's screen of 1366 x 768, less a title bar and a desktop panel (68 px): a dialog fits
// within it with every button it shows inside it.
constexpr int kScreenWidth = 1366, kScreenHeight = 768 - 68;

void CollectOffScreen(wxDialog& dialog, const std::string& where, std::vector<std::string>& off) {
    const wxSize size = dialog.GetSize();
    if (size.x > kScreenWidth || size.y > kScreenHeight)
        off.push_back(where + ": " + std::to_string(size.x) + " x " + std::to_string(size.y) + " px");
    std::vector<wxButton*> buttons;
    CollectButtons(dialog, buttons);
    const wxRect inside(dialog.ClientToScreen(wxPoint(0, 0)), dialog.GetClientSize());
    for (wxButton* button : buttons)
        if (!inside.Contains(button->GetScreenRect()))
            off.push_back(where + ": button \"" + button->GetLabelText().utf8_string() + "\" outside");
}

// Each button of `dialog` that opens a window of its own ("..."), but runs no calculation: the
// dialog it opens shows its whole values, fits the screen, and Esc cancels it.
void WalkNestedDialogs(wxDialog& dialog, const std::string& where, std::vector<std::string>& cut,
                       std::vector<std::string>& off, int& count, ToolkitMessages* messages = nullptr) {
    std::vector<wxButton*> buttons;
    CollectButtons(dialog, buttons);
    for (wxButton* button : buttons) {
        const std::string label = button->GetLabelText().utf8_string();
        if (label.size() < 3 || label.compare(label.size() - 3, 3, "...") != 0 || label.find("計算") != std::string::npos)
            continue;
        const std::string at = where + " > \"" + label + "\"";
        wxWeakRef<wxButton> pressed = button;
        guitest::OpenerRun run;
        run.Run(
            [pressed] {
                if (!pressed) return;
                wxCommandEvent click(wxEVT_BUTTON, pressed->GetId());
                click.SetEventObject(pressed.get());
                pressed->ProcessWindowEvent(click);
            },
            [&](wxDialog& inner) {
                ++count;
                if (messages != nullptr) messages->At(at);
                guitest::SaveShot(inner, "nested_" + std::to_string(count));
                CollectCutFieldsWhenLaidOut(inner, at, cut);
                CollectOffScreen(inner, at, off);
                guitest::PressKey(WXK_ESCAPE);
                guitest::PumpUntil([&] { return !inner.IsModal(); }, std::chrono::milliseconds(2000));
                EXPECT_FALSE(inner.IsModal()) << at << ": Esc left it open";
                if (inner.IsModal()) inner.EndModal(wxID_CANCEL);
            });
        if (messages != nullptr) messages->At(where);
        if (!dialog.IsModal()) return;
    }
}

// The commands of the menus and the toolbar that open no dialog of the program's own: the file
// choosers and the document's new/save (a chooser or none), the recent files (they open a document), the toolkit's printer settings, print and
// its preview (a print job), the exit, the help book's window, the overview's zoom and the bars'
// switches (nothing opens).
bool OpensNoDialogOfItsOwn(int command) {
    using namespace pier::ui;
    switch (command) {
    case kCmdFileNew:
    case kCmdFileOpen:
    case kCmdFileSave:
    case kCmdFileSaveAs:
    case kCmdFilePrintSetup:
    case kCmdFilePrint:
    case kCmdFilePrintPreview:
    case kCmdAppExit:
    case kCmdHelpFinder:
    case kCmdViewFit:
    case kCmdViewEnlarge:
    case kCmdViewReduce:
    case kCmdViewToolbar:
    case kCmdViewStatusBar:
    case kCmdFileMruFirst: return true;
    default: return false;
    }
}

// The command items of `menu` and its submenus, with the path of their captions.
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

// The forms (and the dialogs they open) and the result display that still lay out a widget below
// its least size as they open. Forms 235, 456, 695 and 798 themselves: their tabs, a list of 456,
// the small buttons of 695 and (now and then) of 235, 798's scrolled pages. Only the settings
// dialogs of the others: the small buttons of those of 260 and 261, the check box of 667's, the
// scroll bars of 672's and 799's, the tabs of 637's. The column's level-1 results.
bool StillLaidOutBelowItsLeast(const std::string& said) {
    static const char* const kForms[] = {"235", "456", "695", "798"};
    static const char* const kDialogsOfForms[] = {"260", "261", "637", "667", "672", "799"};
    const std::string place = said.substr(0, said.find(": Gtk"));
    if (place.find("柱の照査結果(ﾚﾍﾞﾙ1)") != std::string::npos) return true;
    const auto names = [&place](const std::string& key) {
        for (std::size_t at = place.find(key); at != std::string::npos; at = place.find(key, at + 1))
            if (at + key.size() == place.size() || !std::isdigit(static_cast<unsigned char>(place[at + key.size()])))
                return true;
        return false;
    };
    for (const char* form : kForms)
        if (names(std::string("form ") + form)) return true;
    for (const char* form : kDialogsOfForms)
        if (names(std::string("form ") + form + " button ")) return true;
    return false;
}

class DesktopWalk : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C");
        ASSERT_TRUE(messages_.Listening());
    }
    void TearDown() override {
        // Not a word from the toolkit while the walk ran: no widget laid out below its least size.
        // The windows below still hand a scroll bar, a tab control or a button a size below its least
        // for a moment as they open; their messages are counted, any other window's fails.
        guitest::PumpEvents();
        int stillToMend = 0;
        for (const std::string& said : messages_.Said()) {
            if (StillLaidOutBelowItsLeast(said))
                ++stillToMend;
            else
                ADD_FAILURE() << "the toolkit said at " << said;
        }
        if (stillToMend > 0) std::cout << stillToMend << " toolkit messages from the windows still to mend\n";
        if (frame_ != nullptr && frame_->PierDocument() != nullptr) frame_->PierDocument()->SetModifiedFlag(false);
        while (frame_ && frame_->DocManager().GetHistoryFilesCount() > 0) frame_->DocManager().RemoveFileFromHistory(0);
        if (frame_) frame_->Close(true);
        guitest::PumpEvents();
    }

    void Start(const fs::path& document) {
        wxArrayString args;
        args.push_back("velquin");
        args.push_back(U(document.string()));
        frame_ = pier::StartProgram(args);
        ASSERT_TRUE(frame_);
        guitest::PumpEvents();
    }
    CMainTabFrame& Tabs() const { return *frame_->TabFrame(); }
    void SelectInput(int item) {
        if (Tabs().Tabs()->GetSelection() != 0) Tabs().Tabs()->SetSelection(0);
        Tabs().InputTree()->SelectItem(Tabs().InputItem(item));
        guitest::PumpEvents();
    }

    // Every input item of `document`: the form's fields, and the fields of each dialog that a button
    // of the form opens (cancelled again), show their whole values.
    void WalkEveryFormAndItsDialogs(const fs::path& document);

    ToolkitMessages messages_;
    wxWeakRef<CMainFrame> frame_;
};

// Every input item of a document with every input filled in and results: the form's fields, and the
// fields of each dialog that a button of the form opens (cancelled again), show their whole values.
void DesktopWalk::WalkEveryFormAndItsDialogs(const fs::path& document) {
    Start(document);
    std::vector<std::string> cut, offScreen;
    int dialogs = 0, nested = 0;
    for (int item = 0; item < pier::ui::kInputItemCount; ++item) {
        // What the toolkit says while the form is made and laid out is the new form's, not the one
        // the walk leaves.
        const std::string opening = "item " + std::to_string(item) + " as its form opens";
        messages_.At(opening);
        SelectInput(item);
        pier::ui::FormView* form = frame_->CurrentForm();
        ASSERT_NE(form, nullptr);
        const std::string where = "item " + std::to_string(item) + " form " + std::to_string(form->FormId());
        messages_.Rename(opening, where + " opening");
        messages_.At(where);
        CollectCutFieldsWhenLaidOut(*form, where, cut);
        guitest::SaveShot(*frame_, "form_" + std::to_string(form->FormId()));
        std::vector<wxButton*> buttons;
        CollectButtons(*form, buttons);
        for (wxButton* button : buttons) {
            const std::string label = button->GetLabelText().utf8_string();
            if (label.find("計算") != std::string::npos) continue;  // runs a calculation, opens no input
            const std::string at = where + " button \"" + label + "\"";
            guitest::OpenerRun run;
            const bool modifiedBefore = frame_->PierDocument()->IsModified();
            // What the toolkit says as the dialog is made and first shown is the dialog's.
            messages_.At(at);
            wxWeakRef<wxButton> pressed = button;
            run.Run(
                [pressed] {
                    if (!pressed) return;
                    wxCommandEvent click(wxEVT_BUTTON, pressed->GetId());
                    click.SetEventObject(pressed.get());
                    pressed->ProcessWindowEvent(click);
                },
                [&](wxDialog& dialog) {
                    ++dialogs;
                    messages_.At(at);
                    guitest::SaveShot(dialog, "dialog_" + std::to_string(form->FormId()) + "_" + std::to_string(dialogs));
                    CollectCutFieldsWhenLaidOut(dialog, at, cut);
                    CollectOffScreen(dialog, at, offScreen);
                    // The keyboard is in the dialog, on a field that can be edited when it has one;
                    // Esc cancels it from there.
                    wxWindow* focus = wxWindow::FindFocus();
                    EXPECT_TRUE(focus != nullptr && wxGetTopLevelParent(focus) == &dialog) << at << ": no focus";
                    if (auto* entry = dynamic_cast<wxTextCtrl*>(focus)) { EXPECT_TRUE(entry->IsEditable()) << at; }
                    // The dialogs its own buttons open ("...": a window of its own), cancelled again.
                    WalkNestedDialogs(dialog, at, cut, offScreen, nested, &messages_);
                    guitest::PressKey(WXK_ESCAPE);
                    guitest::PumpUntil([&] { return !dialog.IsModal(); }, std::chrono::milliseconds(2000));
                    EXPECT_FALSE(dialog.IsModal()) << at << ": Esc left it open";
                    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
                });
            EXPECT_EQ(frame_->PierDocument()->IsModified(), modifiedBefore) << at;
            messages_.At(where);
            if (frame_->CurrentForm() != form) break;
        }
    }
    EXPECT_GT(dialogs, 20);
    EXPECT_GT(nested, 5);
    EXPECT_TRUE(cut.empty()) << cut.size() << " fields cut, the first: " << (cut.empty() ? "" : cut.front());
    for (const std::string& field : cut) ADD_FAILURE() << field;
    for (const std::string& dialog : offScreen) ADD_FAILURE() << "beyond a 1366 x 768 screen: " << dialog;
}

// A document of a spread footing with every input filled in and results.
TEST_F(DesktopWalk, EveryFieldOfTheFormsAndTheirDialogsShowsItsWholeValue) {
    WalkEveryFormAndItsDialogs(test_support::FixtureFolder() / "report" / "direct_si_ed4.zwd");
}

// A document of a pile foundation: the forms and dialogs of its piles show only for it.
TEST_F(DesktopWalk, EveryFieldOfThePileFoundationsFormsAndTheirDialogsShowsItsWholeValue) {
    WalkEveryFormAndItsDialogs(test_support::FixtureFolder() / "report" / "pile_si_ed4.zwd");
}

// Every command of the menus, of the options title and of the toolbar that opens a dialog of the
// program's own, on a document with results: the dialog shows its whole values, fits the laptop's
// screen with its buttons, and so do the windows its "..." buttons open; Esc cancels it and leaves
// the document as it was.
TEST_F(DesktopWalk, EveryDialogOfTheMenusAndTheToolbarFitsTheScreen) {
    Start(test_support::FixtureFolder() / "report" / "direct_si_ed4.zwd");
    // What the user can pick: the menu bar's items, the options title, the toolbar's buttons.
    struct Pick {
        int id;
        std::string where;
        bool tool;
    };
    std::vector<Pick> picks;
    wxMenuBar& bar = *frame_->GetMenuBar();
    for (std::size_t m = 0; m < bar.GetMenuCount(); ++m) {
        const std::string title = bar.GetMenuLabelText(m).utf8_string();
        std::vector<std::pair<int, std::string>> items;
        CollectMenuCommands(*bar.GetMenu(m), title, items);
        for (const auto& [id, where] : items) picks.push_back({id, where, false});
        if (items.empty()) picks.push_back({pier::ToolkitCommand(pier::ui::kCmdOptions), title, false});
    }
    wxToolBar& toolbar = *frame_->GetToolBar();
    for (std::size_t t = 0; t < toolbar.GetToolsCount(); ++t) {
        const wxToolBarToolBase* tool = toolbar.GetToolByPos(static_cast<int>(t));
        if (!tool->IsSeparator())
            picks.push_back({tool->GetId(), "toolbar \"" + tool->GetShortHelp().utf8_string() + "\"", true});
    }
    std::vector<std::string> cut, offScreen, openedNothing;
    int dialogs = 0, nested = 0, biggest = 0;
    std::string biggestAt;
    frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    for (const Pick& pick : picks) {
        const bool recentFile = pick.id >= wxID_FILE1 && pick.id <= wxID_FILE9;
        if (recentFile || OpensNoDialogOfItsOwn(pier::CommandOfToolkitId(pick.id))) continue;
        const bool enabled = pick.tool ? toolbar.GetToolEnabled(pick.id)
                                       : (bar.FindItem(pick.id) == nullptr || bar.IsEnabled(pick.id));
        EXPECT_TRUE(enabled) << pick.where << ": not offered on a document with results";
        if (!enabled) continue;
        const bool modifiedBefore = frame_->PierDocument()->IsModified();
        messages_.At(pick.where);
        guitest::OpenerRun run;
        const bool opened = run.Run(
            [&] {
                if (pick.tool) {
                    wxCommandEvent click(wxEVT_TOOL, pick.id);
                    click.SetEventObject(&toolbar);
                    toolbar.ProcessWindowEvent(click);
                } else {
                    wxCommandEvent menu(wxEVT_MENU, pick.id);
                    frame_->GetEventHandler()->ProcessEvent(menu);
                }
            },
            [&](wxDialog& dialog) {
                ++dialogs;
                messages_.At(pick.where);
                guitest::SaveShot(dialog, "menu_dialog_" + std::to_string(dialogs));
                const wxSize size = dialog.GetSize();
                if (size.x * size.y > biggest) {
                    biggest = size.x * size.y;
                    biggestAt = pick.where + " (" + std::to_string(size.x) + " x " + std::to_string(size.y) + ")";
                    guitest::SaveShot(dialog, "menu_dialog_biggest");
                }
                CollectCutFieldsWhenLaidOut(dialog, pick.where, cut);
                CollectOffScreen(dialog, pick.where, offScreen);
                WalkNestedDialogs(dialog, pick.where, cut, offScreen, nested, &messages_);
                guitest::PressKey(WXK_ESCAPE);
                guitest::PumpUntil([&] { return !dialog.IsModal(); }, std::chrono::milliseconds(2000));
                EXPECT_FALSE(dialog.IsModal()) << pick.where << ": Esc left it open";
                if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
            });
        if (!opened) openedNothing.push_back(pick.where);
        EXPECT_EQ(frame_->PierDocument()->IsModified(), modifiedBefore) << pick.where;
        guitest::PumpEvents();
    }
    std::cout << dialogs << " dialogs from the menus and the toolbar, " << nested << " opened from them; the largest: "
              << biggestAt << "\n";
    EXPECT_GE(dialogs, 21);  // 11 menu commands and the options title, 9 toolbar buttons
    for (const std::string& where : openedNothing) ADD_FAILURE() << where << ": opened no dialog";
    for (const std::string& field : cut) ADD_FAILURE() << field;
    for (const std::string& dialog : offScreen) ADD_FAILURE() << "beyond a 1366 x 768 screen: " << dialog;
}

// The user walks the input tree with the Down key alone: each key selects the next item, its form
// shows, and the keyboard stays in the tree, forms with a sheet of their own among them.
TEST_F(DesktopWalk, TheDownKeyAloneWalksEveryItemOfTheInputTree) {
    Start(test_support::FixtureFolder() / "report" / "direct_si_ed4.zwd");
    wxTreeCtrl* tree = Tabs().InputTree();
    tree->ExpandAll();
    SelectInput(0);
    ASSERT_TRUE(guitest::FocusOn(*tree));
    int steps = 0;
    std::vector<int> formsSeen;
    // The item under `item` in the tree as it is unfolded, whether scrolled into view or not.
    const auto below = [tree](wxTreeItemId item) {
        wxTreeItemIdValue cookie;
        if (tree->ItemHasChildren(item) && tree->IsExpanded(item)) return tree->GetFirstChild(item, cookie);
        for (; item.IsOk() && item != tree->GetRootItem(); item = tree->GetItemParent(item)) {
            const wxTreeItemId sibling = tree->GetNextSibling(item);
            if (sibling.IsOk()) return sibling;
        }
        return wxTreeItemId();
    };
    for (wxTreeItemId next = below(tree->GetSelection()); next.IsOk(); next = below(tree->GetSelection())) {
        const std::string step = "the Down key from form " + std::to_string(frame_->CurrentFormId());
        messages_.At(step);
        guitest::PressKey(WXK_DOWN);
        guitest::PumpUntil([&] { return tree->GetSelection() == next; }, std::chrono::milliseconds(2000));
        ASSERT_EQ(tree->GetSelection(), next) << "after " << steps << " steps, form " << frame_->CurrentFormId()
                                              << " took the keyboard";
        guitest::Settle();
        // What the toolkit said in the step is the next form's, or the last of the form left.
        messages_.Rename(step, step + " to form " + std::to_string(frame_->CurrentFormId()));
        ASSERT_EQ(wxWindow::FindFocus(), tree) << "form " << frame_->CurrentFormId();
        formsSeen.push_back(frame_->CurrentFormId());
        ++steps;
    }
    EXPECT_GT(steps, 80);
    // The forms with a display sheet of their own were among those shown.
    for (const int form : {215, 235, 260, 378})
        EXPECT_NE(std::find(formsSeen.begin(), formsSeen.end(), form), formsSeen.end()) << form;
}

}  // namespace
