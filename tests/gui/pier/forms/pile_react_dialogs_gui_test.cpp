// The pile-reaction dialogs as a user meets them: reactions typed into the grids of 697 and 698 with
// Enter moving on, a reaction beyond the bounds refused, a look-only run, and dialog 264 opened as the
// footing pile-reaction form opens it, its options switched and a case edited through its sheet.

#include <wx/button.h>
#include <wx/checkbox.h>

#include "common/model/globals.h"
#include "common/ui/option_sheets/stability/view/pile_react_sheet.h"
#include "form_window.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/model/stability/safety_results.h"
#include "pier/ui/dialogs/piles/view/pile_react_dlg.h"
#include "pier/ui/dialogs/piles/view/pile_react_row_dlg.h"
#include "pier/ui/forms/foundation/f_data_footing_pile_react.h"
#include "pier/ui/forms/foundation/foundation_blocks.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/stability/pile_react_pages.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "support/result_bits.h"
#include "support/test_paths.h"

namespace formtest {
namespace {

using namespace pier::ui;

// Rows of the given pile counts, every reaction R = 10, H = 1, M = 0.5.
PileReactRowBlock Rows(std::vector<int> piles, std::int32_t editMode = 1) {
    PileReactRowBlock block;
    block.editMode = editMode;
    block.title = "ケース1 [慣性力:なし]";
    for (int count : piles) {
        // The row is appended first with default reactions and then filled through block.reacts,
        // so GetRowCount() - 1 is the index of the row just added. Rows({3, 2}) gives row 0 with
        // three piles and row 1 with two.
        CPileRowReactInfo row;
        row.SetSize(count);
        for (int j = 0; j < count; ++j) row.SetReact(j, CPileReactInfo{});
        block.reacts.AddRow(row);
        for (int j = 0; j < count; ++j) {
            CPileReactInfo react;
            react.m_dR = 10.0;
            react.m_dH = 1.0;
            react.m_dM = 0.5;
            block.reacts.SetReact(block.reacts.GetRowCount() - 1, j, react);
        }
    }
    return block;
}

// Component 0 reads R, 1 reads H and any other value M. The result of GetReact is not looked at,
// so pass a row and a pile index, both counted from 0, that exist in the block.
double R(const PileReactRowBlock& block, int row, int index, int component = 0) {
    CPileReactInfo react;
    block.reacts.GetReact(row, index, react);
    return component == 0 ? react.m_dR : component == 1 ? react.m_dH : react.m_dM;
}

// Dialogs open here in two ways: `run` drives one that an opener brings up, while a test that
// builds its dialog itself uses a guitest::DialogRun. `run` keeps its messages from one Run to the
// next, so a test that opens two dialogs compares the messages of both together.
class PileReactDialogsGui : public FormWindow {
protected:
    void SetUp() override {
        FormWindow::SetUp();
        g_UnitSystem = 1;
        // The opener is built on frame_, so the base SetUp has to come first.
        real_ = std::make_unique<forms::WxFormOpener>(frame_.get());
    }
    // Reads a report fixture into the open document. ASSERT_ needs a function that returns void,
    // and when it fails it leaves this function only.
    void Load(const char* name) {
        std::vector<std::uint8_t> bytes;
        ASSERT_FALSE(platform::ReadWholeFile(test_support::FixtureFolder() / "report" / name, bytes).has_value());
        platform::Archive ar(bytes);
        Doc().Serialize(ar);
        // Every result is marked as calculated after the load, and the modified flag is cleared
        // last, so that a later IsModified() tells of the dialog's work and not of the loading.
        Model().SetCalcDone(test_support::kEveryResultBit, 1);
        Doc().SetModifiedFlag(false);
    }
    // Types into a cell and ends the edit with Enter; the current cell afterwards.
    static std::pair<int, int> TypeWithEnter(platform::FlexGrid& grid, int row, int col, const std::string& text) {
        EXPECT_TRUE(guitest::EditCell(grid, row, col, text));
        guitest::PressKey(WXK_RETURN);
        // Pending events are handled before the cursor is read, so the pair tells where Enter led:
        // the next cell after an accepted value, the same cell after a refused one.
        guitest::PumpEvents();
        return {grid.GetGridCursorRow(), grid.GetGridCursorCol()};
    }
    std::unique_ptr<forms::WxFormOpener> real_;
    guitest::OpenerRun run;
};

TEST_F(PileReactDialogsGui, The698GridMovesOnWithEnterAndRefusesAReactionBeyondTenMillion) {
    PileReactRowBlock block = Rows({3, 2});
    std::pair<int, int> afterM{}, afterRefusal{}, afterR{};
    wxString row4, place4, cancel, header;
    bool editorOpenAfterRefusal = false;
    ASSERT_TRUE(run.Run([&] { forms::OpenDialog(*real_, kPileReact698Dialog, block); }, [&](wxDialog& dialog) {
        platform::FlexGrid& grid = dynamic_cast<CPileReactRowDlg&>(dialog).Grid();
        row4 = U(grid.TextMatrix(4, 0));
        place4 = U(grid.TextMatrix(4, 1));
        header = U(grid.TextMatrix(0, 4));
        cancel = dialog.FindWindow(wxID_CANCEL)->GetLabel();
        // Column 4 is the last one, so Enter wraps to the first value column of the next line:
        // from (3, 4) to (4, 2).
        afterM = TypeWithEnter(grid, 3, 4, "2.5");
        // This value is 0.1 above the upper bound. It is refused with a message, and the cursor
        // stays on (4, 2) with the editor open.
        afterRefusal = TypeWithEnter(grid, 4, 2, "10000000.1");
        editorOpenAfterRefusal = grid.IsEditing();
        // The editor is still open after the refusal, so its text is replaced in place instead of
        // starting a new edit. The value is the lower bound itself, which is accepted, and Enter
        // goes on to (4, 3).
        grid.SetEditText("-10000000");
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
        afterR = {grid.GetGridCursorRow(), grid.GetGridCursorCol()};
        guitest::SaveShot(dialog, "pile_react_698");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(row4, U("2 列"));
    EXPECT_EQ(place4, U("1 列"));
    EXPECT_EQ(header, U("Ｍ(kN･m)"));
    EXPECT_EQ(cancel, U("キャンセル"));
    EXPECT_EQ(afterM, std::make_pair(4, 2)) << "M of line 3, then R of line 4";
    EXPECT_EQ(afterRefusal, std::make_pair(4, 2));
    EXPECT_TRUE(editorOpenAfterRefusal);
    EXPECT_EQ(afterR, std::make_pair(4, 3));
    // A single message shows that the bound itself, -10000000, passed without a question.
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"-10000000.0 から 10000000.0 の範囲で入力してください"}));
    EXPECT_EQ(R(block, 0, 2, 2), 2.5);
    EXPECT_EQ(R(block, 1, 0), -10000000.0);
    EXPECT_EQ(R(block, 1, 1), 10.0);
}

// This grid has one line per pile row instead of one per pile, with R, H and M in columns 1, 2 and
// 3. For Rows({2, 2}) the last cell is (2, 3), so Enter has no cell to move to and the cursor
// stays.
TEST_F(PileReactDialogsGui, The697GridStaysOnItsLastLineAndCancelAsksAfterAChange) {
    PileReactRowBlock block = Rows({2, 2});
    std::pair<int, int> last{};
    ASSERT_TRUE(run.Run([&] { forms::OpenDialog(*real_, kPileReact697Dialog, block); }, [&](wxDialog& dialog) {
        platform::FlexGrid& grid = dynamic_cast<CPileReactRowDlg&>(dialog).Grid();
        last = TypeWithEnter(grid, 2, 3, "3");
        guitest::SaveShot(dialog, "pile_react_697");
        // The answer has to be set before the click, because the box is shown and closed while the
        // click is still being handled. No leaves the dialog open; the Yes set afterwards lets the
        // second Cancel close it, without which Run would not end. Each Cancel asks once, hence
        // two equal messages.
        run.AnswerBoxes({wxID_NO});
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        EXPECT_TRUE(dialog.IsShown()) << "No keeps the dialog";
        run.AnswerBoxes({wxID_YES});
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(last, std::make_pair(2, 3));
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"変更を無効にしてよろしいですか", "変更を無効にしてよろしいですか"}));
}

TEST_F(PileReactDialogsGui, ALookOnlyRunClosesWithCloseAndEditsNothing) {
    PileReactRowBlock block = Rows({2}, /*editMode=*/0);
    block.pileHeadOption = 0;
    wxString cancel, h;
    // Both flags start at the opposite of what is expected, so the test cannot pass if the steps
    // in the dialog never run.
    bool okEnabled = true, editing = true;
    ASSERT_TRUE(run.Run([&] { forms::OpenDialog(*real_, kPileReact697Dialog, block); }, [&](wxDialog& dialog) {
        platform::FlexGrid& grid = dynamic_cast<CPileReactRowDlg&>(dialog).Grid();
        cancel = dialog.FindWindow(wxID_CANCEL)->GetLabel();
        okEnabled = dialog.FindWindow(wxID_OK)->IsEnabled();
        // The block holds H = 1, yet with pileHeadOption 0 the cell is expected to read "-".
        h = U(grid.TextMatrix(1, 2));
        editing = guitest::EditCell(grid, 1, 1, "99");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(cancel, U("閉じる"));
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(h, "-");
    EXPECT_FALSE(editing);
    EXPECT_EQ(R(block, 0, 0), 10.0);
}

// The dialog on the block the footing form hands it, run here by the test so that the row dialog it
// opens shows for real: one reaction per pile switched on, then the first pile's R of a case typed
// in 698.
TEST_F(PileReactDialogsGui, TheReactionDialogTakesItsOptionsAndAnEditedCaseBack) {
    Load("pile_si_ed4.zwd");
    ASSERT_EQ(Model().GetFoundationType(), 1);
    // The test edits the case of index 1, so at least two results must exist.
    ASSERT_GE(Model().GetSafetyResultCount(0), 2);
    PileReactDialogBlock block;
    block.document = &Doc();
    block.sameRow = 1;
    // Both callbacks work on Model() itself. That is why the edited reaction is looked up in the
    // model afterwards, while the state of the box comes back in block.sameRow.
    block.fillPages = [this](PileReactSheetPresenter& pages) { FillPileReactPages(pages, Model(), 0, 1); };
    block.takePages = [this](PileReactSheetPresenter& pages) { return StorePileReactPages(pages, Model()); };
    CPileReactDlg dialog(frame_.get());
    dialog.CopyIn(block);
    guitest::DialogRun dialogRun;
    bool sameRowShown = false, importShown = true;
    int nestedUsed = 0;
    const int result = dialogRun.Run(dialog, [&] {
        guitest::SaveShot(dialog, "pile_react_264");
        importShown = dialog.FindWindow(PileReactDialogPresenter::kImportButtonId)->IsShown();
        auto* sameRow = dynamic_cast<wxCheckBox*>(dialog.FindWindow(PileReactDialogPresenter::kSameRowBoxId));
        sameRowShown = sameRow->GetValue();
        // The block came in with sameRow = 1, so this click clears the box. It has to happen
        // before the row dialog is opened, since the box decides which one comes up: cleared, it
        // is 698 with a line per pile.
        guitest::Click(*sameRow);
        CPPagePileReact& page = dialog.Sheet().ReactPage(0);
        guitest::ClickCell(page.Grid(), 2, 1);
        // The user of the row dialog is set up before the button is clicked, because that click
        // does not return until the row dialog has closed. Used() is read after it for the same
        // reason.
        guitest::NestedDialogUser nested(dialog, {[&](wxDialog& rows) {
            auto* reactions = dynamic_cast<CPileReactRowDlg*>(&rows);
            ASSERT_NE(reactions, nullptr);
            EXPECT_EQ(reactions->Presenter().GetKind(), PileReactRowPresenter::Kind::PerPile698);
            TypeWithEnter(reactions->Grid(), 1, 2, "1234.5");
            guitest::SaveShot(rows, "pile_react_698_from_264");
            guitest::Click(*rows.FindWindow(wxID_OK));
        }});
        guitest::Click(page.Button());
        nestedUsed = nested.Used();
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_EQ(nestedUsed, 1);
    EXPECT_TRUE(sameRowShown);
    EXPECT_FALSE(importShown);
    EXPECT_EQ(dialog.GetTitle(), U("杭反力の設定"));
    // No opener is involved here, so the test itself does what follows an OK and has the dialog
    // write into the block.
    ASSERT_TRUE(dialog.StoreInto(block));
    EXPECT_EQ(block.sameRow, 0);
    auto* second = const_cast<pier::CTarvoSafetyBase*>(Model().FindSafetyResult(0, 1));
    ASSERT_NE(second, nullptr);
    CPileReactInfo react;
    ASSERT_EQ(second->GetPileReactRoot()->GetReact(0, 0, react), 1);
    EXPECT_EQ(react.m_dR, 1234.5);
    // 698 left the row's other piles as they were.
    CPileReactInfo other;
    ASSERT_EQ(second->GetPileReactRoot()->GetReact(0, 1, other), 1);
    EXPECT_NE(other.m_dR, 1234.5);
}

// Through the footing pile-reaction form and the program's opener.
class PileReactFormGui : public PileReactDialogsGui {
protected:
    void ShowReactionForm() {
        Load("pile_si_ed4.zwd");
        // The program's opener takes the place of opener_, whose scripted answers would keep the
        // real dialog from showing.
        frame_->SetFormOpener(real_.get());
        frame_->ShowForm(CFDataFootingPileReact::kFormId);
        guitest::PumpEvents();
        ASSERT_EQ(frame_->CurrentFormId(), CFDataFootingPileReact::kFormId);
    }
    void TearDown() override {
        // The frame gets opener_ back while real_ still exists, so it is not left pointing to an
        // opener that goes away with this fixture. frame_ is tested because gtest calls TearDown
        // even after a SetUp that failed.
        if (frame_) frame_->SetFormOpener(&opener_);
        PileReactDialogsGui::TearDown();
    }
};

TEST_F(PileReactFormGui, OkOfTheDialogStoresTheOptionsOfTheFormsLevel) {
    ShowReactionForm();
    // The option is read before the dialog opens and its opposite is expected after OK, so the
    // test holds whatever the fixture file contains: 0 becomes 1, any other value becomes 0.
    const std::int32_t pileHead = pier::calc::UsesStabilityPileReactions(Model(), 1);
    ASSERT_TRUE(run.Run([&] { Click(CFDataFootingPileReact::kSettingsButton); }, [&](wxDialog& dialog) {
        guitest::Click(*dialog.FindWindow(PileReactDialogPresenter::kPileHeadBoxId));
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(pier::calc::UsesStabilityPileReactions(Model(), 1), pileHead != 0 ? 0 : 1);
    EXPECT_TRUE(Doc().IsModified());
}

// The first run cancels an untouched dialog and the second one a changed dialog. Since `run` keeps
// its messages, the single question at the end belongs to the second. The option keeps its old
// value and the document stays unmodified.
TEST_F(PileReactFormGui, CancelOfTheDialogAsksOnlyAfterAChange) {
    ShowReactionForm();
    const std::int32_t pileHead = pier::calc::UsesStabilityPileReactions(Model(), 1);
    ASSERT_TRUE(run.Run([&] { Click(CFDataFootingPileReact::kSettingsButton); }, [&](wxDialog& dialog) {
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_TRUE(run.Messages().empty());
    run.AnswerBoxes({wxID_YES});
    ASSERT_TRUE(run.Run([&] { Click(CFDataFootingPileReact::kSettingsButton); }, [&](wxDialog& dialog) {
        guitest::Click(*dialog.FindWindow(PileReactDialogPresenter::kPileHeadBoxId));
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"変更を無効にしてよろしいですか"}));
    EXPECT_EQ(pier::calc::UsesStabilityPileReactions(Model(), 1), pileHead);
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
}  // namespace formtest
