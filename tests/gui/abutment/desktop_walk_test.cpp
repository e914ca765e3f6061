// The abutment program's windows as a user in a Japanese desktop meets them: every field and grid
// cell of every form, of the dialogs the forms' buttons, the menus and the toolbar open, and of the
// windows those dialogs' "..." buttons open, shows its whole number; each dialog fits a laptop's
// 1366 x 768 screen with its buttons, opens with the keyboard on a field that can be edited and Esc
// cancels it; the Down key alone walks the input tree. The tests run again in ja_JP.UTF-8 (see
// tests/CMakeLists.txt), whose fonts are wider.

#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>

#include "abutment/app/main_frame.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/frame/tree_items.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "common/ui/forms/view/form_view.h"
#include "gui/abutment/support/running_tamsolo.h"
#include "gui/common/desktop_walk.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"

namespace {

using abutment::CMainFrame;

// The document a walk starts from.
enum class Abutment {
    New,          // the program's new document
    Direct,       // a small abutment of two steps on a spread footing
    OnPiles,      // the same abutment on piles: the forms of its piles show only for it
};

class AbutmentDesktopWalk : public abutment_gui_test::RunningTamsolo {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C");
        ASSERT_TRUE(messages_.Listening());
    }
    void TearDown() override {
        // Not a word from the toolkit while the walk ran: no widget laid out below its least size.
        guitest::ReportToolkitMessages(messages_);
        CloseTamsolo();
    }

    void Start(Abutment abutment) {
        ASSERT_NO_FATAL_FAILURE(StartTamsolo());
        if (abutment == Abutment::New) return;
        abutment::CTarvoACalc& model = frame_->Document().GetModel();
        abutment::test::ConfigureSmallAbutment(model, {.steps = 2});
        if (abutment == Abutment::OnPiles) {
            model.SetFoundationType(1);
            abutment::test::SetSmallPileRows(model);
        }
        frame_->Document().SetModifiedFlag(false);
    }
    abutment::ui::CMainTabFrame& Tabs() const { return *frame_->TabFrame(); }
    void SelectInput(int item) {
        if (Tabs().Tabs()->GetSelection() != 0) Tabs().Tabs()->SetSelection(0);
        Tabs().InputTree()->SelectItem(Tabs().InputItem(item));
        guitest::PumpEvents();
    }
    bool Modified() const { return frame_->Document().IsModified(); }

    // The placeholders left uncovered on the form of each input item of the document, each named by
    // item, form and placeholder id.
    std::vector<std::string> UncoveredPlaceholdersOfEveryForm(Abutment abutment);

    // Every input item of the document: the form's fields, and the fields of each dialog that a
    // button of the form opens (cancelled again), show their whole values.
    guitest::WalkFindings WalkEveryFormAndItsDialogs(Abutment abutment);

    guitest::ToolkitMessages messages_;
};

guitest::WalkFindings AbutmentDesktopWalk::WalkEveryFormAndItsDialogs(Abutment abutment) {
    guitest::WalkFindings found;
    Start(abutment);
    if (!frame_) return found;
    for (int item = 0; item < abutment::ui::kInputItemCount; ++item) {
        // What the toolkit says while the form is made and laid out is the new form's.
        const std::string opening = "item " + std::to_string(item) + " as its form opens";
        messages_.At(opening);
        SelectInput(item);
        forms::FormView* form = frame_->CurrentForm();
        if (form == nullptr) {
            ADD_FAILURE() << "item " << item << " shows no form";
            continue;
        }
        const std::string where = "item " + std::to_string(item) + " form " + std::to_string(form->FormId());
        messages_.Rename(opening, where + " opening");
        messages_.At(where);
        // Every tab as the user clicks through them: the pages a form makes when their tab first
        // comes to the front are walked too.
        guitest::ShowEveryTabOnce(*form);
        guitest::CollectCutFieldsWhenLaidOut(*form, where, found.cut);
        guitest::CollectUncoveredPlaceholders(*form, where, found.uncovered);
        guitest::SaveShot(*frame_, "abutment_form_" + std::to_string(form->FormId()));
        guitest::WalkDialogsOfFormButtons(
            *form, where, "abutment_dialog_" + std::to_string(form->FormId()), [this] { return Modified(); },
            [this, form] { return frame_->CurrentForm() == form; }, found, messages_);
    }
    EXPECT_TRUE(found.cut.empty()) << found.cut.size() << " fields cut, the first: "
                                   << (found.cut.empty() ? "" : found.cut.front());
    found.Report();
    return found;
}

std::vector<std::string> AbutmentDesktopWalk::UncoveredPlaceholdersOfEveryForm(Abutment abutment) {
    std::vector<std::string> uncovered;
    Start(abutment);
    if (!frame_) return uncovered;
    for (int item = 0; item < abutment::ui::kInputItemCount; ++item) {
        messages_.At("item " + std::to_string(item));
        SelectInput(item);
        if (forms::FormView* form = frame_->CurrentForm())
            guitest::CollectUncoveredPlaceholders(
                *form, "item " + std::to_string(item) + " form " + std::to_string(form->FormId()), uncovered);
    }
    CloseTamsolo();
    return uncovered;
}

// Every form that embeds a sheet or grid over a placeholder of its template shows it there, for each
// kind of document: no form shows an empty frame (the wall shear form once showed its button alone;
// without its pages placed the sweep fails with "item 54 form 624 placeholder 1529").
TEST_F(AbutmentDesktopWalk, EveryFormsPlaceholderHasItsSheetOverIt) {
    for (Abutment abutment : {Abutment::New, Abutment::Direct, Abutment::OnPiles}) {
        SCOPED_TRACE(abutment == Abutment::New ? "a new document" : abutment == Abutment::Direct ? "a spread footing" : "piles");
        const std::vector<std::string> uncovered = UncoveredPlaceholdersOfEveryForm(abutment);
        for (const std::string& place : uncovered) ADD_FAILURE() << "a placeholder with nothing over it: " << place;
    }
}

TEST_F(AbutmentDesktopWalk, EveryFieldOfANewDocumentsFormsAndTheirDialogsShowsItsWholeValue) {
    const guitest::WalkFindings found = WalkEveryFormAndItsDialogs(Abutment::New);
    EXPECT_GT(found.dialogs, 20);
}

TEST_F(AbutmentDesktopWalk, EveryFieldOfASpreadFootingsFormsAndTheirDialogsShowsItsWholeValue) {
    const guitest::WalkFindings found = WalkEveryFormAndItsDialogs(Abutment::Direct);
    EXPECT_GT(found.dialogs, 20);
}

TEST_F(AbutmentDesktopWalk, EveryFieldOfAPileFoundationsFormsAndTheirDialogsShowsItsWholeValue) {
    const guitest::WalkFindings found = WalkEveryFormAndItsDialogs(Abutment::OnPiles);
    EXPECT_GT(found.dialogs, 20);
}

// Every command of the menus, of the options title and of the toolbar that opens a dialog of the
// program's own and is offered on the document: the dialog shows its whole values, fits the laptop's
// screen with its buttons, and so do the windows its "..." buttons open; Esc cancels it and leaves
// the document as it was.
TEST_F(AbutmentDesktopWalk, EveryDialogOfTheMenusAndTheToolbarFitsTheScreen) {
    Start(Abutment::Direct);
    ASSERT_TRUE(frame_);
    CMainFrame& frame = *frame_;
    // The commands that open a dialog of the program's own: the print order, the page setup, the
    // version information, and each result display the document's results offer.
    const auto opensDialog = [&frame](int id) {
        using namespace abutment;
        if (id == wxID_ABOUT || id == TamsoloToolkitId(kCmdPageFormat) || id == TamsoloToolkitId(kCmdPrintOrder))
            return true;
        for (int command : {kCmdParapetResults, kCmdWallResults, kCmdFootingLevel1Results, kCmdFootingLevel2Results,
                            kCmdStabilityResults, kCmdQuantityResults, kCmdCostResults})
            if (id == TamsoloToolkitId(command)) return frame.IsCommandEnabled(command);
        return false;
    };
    guitest::WalkFindings found;
    guitest::WalkMenuAndToolbarDialogs(
        frame, opensDialog, [&frame] { frame.RunCommand(abutment::kCmdOptions); }, [this] { return Modified(); }, found,
        messages_);
    // The print order and the page setup (menu), the options title, the version information (menu
    // and toolbar).
    EXPECT_GE(found.dialogs, 5);
    const auto walked = [&found](const std::string& caption) {
        for (const std::string& where : found.opened)
            if (where.find(caption) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(walked("印刷項目/印刷順の設定")) << "the print order dialog (378) is walked";
    EXPECT_TRUE(walked("ﾍﾟｰｼﾞ")) << "the page setup is walked";
    found.Report();
}

// The user walks the input tree with the Down key alone: each key selects the next item, its form
// shows, and the keyboard stays in the tree.
TEST_F(AbutmentDesktopWalk, TheDownKeyAloneWalksEveryItemOfTheInputTree) {
    Start(Abutment::Direct);
    ASSERT_TRUE(frame_);
    wxTreeCtrl* tree = Tabs().InputTree();
    tree->ExpandAll();
    SelectInput(0);
    ASSERT_TRUE(guitest::FocusOn(*tree));
    const std::vector<int> formsSeen =
        guitest::WalkTreeWithDownKey(*tree, [this] { return frame_->CurrentFormId(); }, messages_);
    EXPECT_GE(static_cast<int>(formsSeen.size()), abutment::ui::kInputItemCount - 1 - 20)
        << "the walk stopped early";
}

}  // namespace
