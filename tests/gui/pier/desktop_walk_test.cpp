// The pier program's windows as a user in a Japanese desktop meets them: every field and grid cell
// of every form, of the dialogs the forms' buttons, the menus and the toolbar open, and of the
// windows those dialogs' "..." buttons open, shows its whole number; each dialog fits a laptop's
// 1366 x 768 screen with its buttons, opens with the keyboard on its first field and Esc cancels it;
// the Down key alone walks the input tree. The tests run again in ja_JP.UTF-8 (see
// tests/CMakeLists.txt), whose fonts are wider.

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "gui/common/desktop_walk.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "pier/app/velquin_program.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/frame/commands.h"
#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "platform/ui/wx_text.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using pier::CMainFrame;
using pier::ui::CMainTabFrame;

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

class DesktopWalk : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C");
        ASSERT_TRUE(messages_.Listening());
    }
    void TearDown() override {
        // Not a word from the toolkit while the walk ran: no widget laid out below its least size.
        guitest::ReportToolkitMessages(messages_);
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

    // The placeholders left uncovered on the form of each input item of `document`, each named by
    // item, form and placeholder id; the program is closed again.
    std::vector<std::string> UncoveredPlaceholdersOfEveryForm(const fs::path& document);

    // Every input item of `document`: the form's fields, and the fields of each dialog that a button
    // of the form opens (cancelled again), show their whole values.
    void WalkEveryFormAndItsDialogs(const fs::path& document);

    guitest::ToolkitMessages messages_;
    wxWeakRef<CMainFrame> frame_;
};

// Every input item of a document with every input filled in and results: the form's fields, and the
// fields of each dialog that a button of the form opens (cancelled again), show their whole values.
void DesktopWalk::WalkEveryFormAndItsDialogs(const fs::path& document) {
    Start(document);
    guitest::WalkFindings found;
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
        // Every tab as the user clicks through them: the pages a form makes when their tab first
        // comes to the front are walked too.
        guitest::ShowEveryTabOnce(*form);
        guitest::CollectCutFieldsWhenLaidOut(*form, where, found.cut);
        guitest::CollectUncoveredPlaceholders(*form, where, found.uncovered);
        guitest::SaveShot(*frame_, "form_" + std::to_string(form->FormId()));
        guitest::WalkDialogsOfFormButtons(
            *form, where, "dialog_" + std::to_string(form->FormId()),
            [this] { return frame_->PierDocument()->IsModified(); }, [this, form] { return frame_->CurrentForm() == form; },
            found, messages_);
    }
    EXPECT_GT(found.dialogs, 20);
    EXPECT_GT(found.nested, 5);
    EXPECT_TRUE(found.cut.empty()) << found.cut.size() << " fields cut, the first: "
                                   << (found.cut.empty() ? "" : found.cut.front());
    found.Report();
}

std::vector<std::string> DesktopWalk::UncoveredPlaceholdersOfEveryForm(const fs::path& document) {
    std::vector<std::string> uncovered;
    Start(document);
    if (!frame_) return uncovered;
    for (int item = 0; item < pier::ui::kInputItemCount; ++item) {
        messages_.At("item " + std::to_string(item));
        SelectInput(item);
        if (pier::ui::FormView* form = frame_->CurrentForm())
            guitest::CollectUncoveredPlaceholders(
                *form, "item " + std::to_string(item) + " form " + std::to_string(form->FormId()), uncovered);
    }
    frame_->PierDocument()->SetModifiedFlag(false);
    frame_->Close(true);
    guitest::PumpEvents();
    return uncovered;
}

// Every form that embeds a sheet or grid over a placeholder of its template shows it there, on a
// spread footing and on piles: no form shows an empty frame.
TEST_F(DesktopWalk, EveryFormsPlaceholderHasItsSheetOverIt) {
    const fs::path folder = test_support::FixtureFolder() / "report";
    for (const char* document : {"direct_si_ed4.zwd", "pile_si_ed4.zwd"}) {
        SCOPED_TRACE(document);
        for (const std::string& place : UncoveredPlaceholdersOfEveryForm(folder / document))
            ADD_FAILURE() << "a placeholder with nothing over it: " << place;
    }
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
    guitest::WalkFindings found;
    guitest::WalkMenuAndToolbarDialogs(
        *frame_, [](int id) { return !OpensNoDialogOfItsOwn(pier::CommandOfToolkitId(id)); },
        [this] {
            wxCommandEvent menu(wxEVT_MENU, pier::ToolkitCommand(pier::ui::kCmdOptions));
            frame_->GetEventHandler()->ProcessEvent(menu);
        },
        [this] { return frame_->PierDocument()->IsModified(); }, found, messages_);
    EXPECT_GE(found.dialogs, 21);  // 11 menu commands and the options title, 9 toolbar buttons
    found.Report();
}

// The user walks the input tree with the Down key alone: each key selects the next item, its form
// shows, and the keyboard stays in the tree, forms with a sheet of their own among them.
TEST_F(DesktopWalk, TheDownKeyAloneWalksEveryItemOfTheInputTree) {
    Start(test_support::FixtureFolder() / "report" / "direct_si_ed4.zwd");
    wxTreeCtrl* tree = Tabs().InputTree();
    tree->ExpandAll();
    SelectInput(0);
    ASSERT_TRUE(guitest::FocusOn(*tree));
    const std::vector<int> formsSeen =
        guitest::WalkTreeWithDownKey(*tree, [this] { return frame_->CurrentFormId(); }, messages_);
    const int steps = static_cast<int>(formsSeen.size());
    EXPECT_GT(steps, 80);
    // The forms with a display sheet of their own were among those shown.
    for (const int form : {215, 235, 260, 378})
        EXPECT_NE(std::find(formsSeen.begin(), formsSeen.end(), form), formsSeen.end()) << form;
}

}  // namespace
