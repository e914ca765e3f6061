// The load-case dialogs on the screen: the list of both directions adding a case through the item
// dialog (a template taken with "参照"), the buttons following the current row, Cancel asking after a
// change; the item dialog refusing a factor of 1000; the cap beam's dialog with its σsa choice.

#include "common/ui/dialogs/loads/view/calc_case_item_dlg.h"
#include "common/ui/dialogs/loads/view/case_list_dlg.h"
#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "load_dialog_actions.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/ui/dialogs/beam/view/beam_calc_case_dlg.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace case_list_dialogs_test {

using namespace load_dialogs;
using loadgui::EditOf;

// The cases are put into a dialog's own lists or presenter, then the dialog is run modally and
// worked like a user would, through grid rows, buttons and typed text. Dialogs opened on the way
// are served by handlers registered beforehand, one for each nested level. Afterwards the tests
// check the captured texts and button states, and read the cases back from the dialog, which still
// holds them after closing.
std::unique_ptr<pier::CTarvoCalcCaseInfo> StabilityCase(const char* name) {
    auto c = std::make_unique<pier::CTarvoCalcCaseInfo>();
    c->m_strName = name;
    return c;
}

// TearDown handles the events left in the queue before the run and the globals scope are
// destroyed.
class CaseListDialogs : public ::testing::Test {
protected:
    void TearDown() override { guitest::PumpEvents(); }
    test_support::GlobalsScope globals;
    guitest::DialogRun run;
};

TEST_F(CaseListDialogs, TheListAddsATemplateCaseBeforeTheCurrentOneAndAsksOnCancel) {
    // The dialog is given a maker of empty cases, so the common dialog can create cases of the
    // pier's class.
    CCalcCaseListDlg dialog(nullptr, [] { return std::make_unique<pier::CTarvoCalcCaseInfo>(); });
    dialog.Page(0).Cases().InsertCase(StabilityCase("常時"), -1);
    dialog.Page(0).Cases().InsertCase(StabilityCase("地震時"), -1);
    std::string caption, templateName, factor, perpendicular;
    // The handlers are used in order. The second runs while the first is still inside its click on
    // the refer button, since the chooser is opened from the item dialog.
    guitest::NestedDialogUser nested(
        dialog, {[&](wxDialog& editor) {
                     caption = editor.GetTitle().utf8_string();
                     guitest::Click(*editor.FindWindow(CalcCaseItemPresenter::kIdRefer));
                     // The fields are read after the chooser has closed, so they show what the
                     // template filled in.
                     templateName = EditOf(editor, CalcCaseItemPresenter::kIdName).GetValue().utf8_string();
                     factor = EditOf(editor, CalcCaseItemPresenter::kIdFactor).GetValue().utf8_string();
                     perpendicular = EditOf(editor, CalcCaseItemPresenter::kIdPerpendicular).GetValue().utf8_string();
                     guitest::Click(*editor.FindWindow(wxID_OK));
                 },
                 [&](wxDialog& chooser) {
                     auto& grid = *static_cast<platform::FlexGrid*>(chooser.FindWindow(CopyCalcCasePresenter::kIdGrid));
                     guitest::ClickCell(grid, 6, 1);  // "暴風時(←)"
                     guitest::Click(*chooser.FindWindow(wxID_OK));
                 }});
    // No keeps the dialog open on the first Cancel; Yes lets the second one close it.
    run.AnswerBoxes({wxID_NO, wxID_YES});
    // Both flags start at the opposite of the expected value, so a step that was skipped shows up
    // as a failure.
    bool modifyOnEmptyRow = true, openAfterNo = false;
    const int result = run.Run(dialog, [&] {
        platform::FlexGrid& grid = dialog.Sheet().CasePage(0).Grid();
        guitest::SaveShot(dialog, "266_case_list");
        EXPECT_EQ(grid.Rows(), 5);  // two heading rows, two cases, the empty row
        EXPECT_EQ(grid.TextMatrix(0, 3), "計算対象");
        EXPECT_EQ(grid.TextMatrix(1, 3), "柱");
        guitest::ClickCell(grid, 4, 1);  // the empty row
        modifyOnEmptyRow = dialog.FindWindow(CaseListLogic::kIdModify)->IsEnabled();
        // Two heading rows come first, so row 3 is the case at index 1. Add inserts before the
        // current case: 常時, 地震時 becomes 常時, 暴風時(←), 地震時.
        guitest::ClickCell(grid, 3, 1);  // 地震時
        guitest::Click(*dialog.FindWindow(CaseListLogic::kIdAdd));
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        // Waiting for the message first makes sure the question has been asked and answered before
        // the dialog is checked for being open.
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        openAfterNo = dialog.IsModal();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    // Both the item dialog and the template chooser must have appeared.
    EXPECT_EQ(nested.Used(), 2);
    EXPECT_EQ(caption, "荷重ケースの設定-挿入");
    EXPECT_EQ(templateName, "暴風時(←)");
    EXPECT_EQ(factor, "1.25");
    EXPECT_EQ(perpendicular, "1");
    EXPECT_FALSE(modifyOnEmptyRow);
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(result, wxID_CANCEL);
    ASSERT_EQ(run.Messages().size(), 2u);
    EXPECT_EQ(run.Messages()[0], "変更を無効にしてよろしいですか");
    // Cancel does not take the insertion out of the dialog's own list; the caller learns from the
    // result that the changes are dropped. The count is asserted first because the next lines use
    // indexes 1 and 2.
    ASSERT_EQ(dialog.Page(0).Count(), 3);
    EXPECT_EQ(dialog.Page(0).Cases().GetCase(1)->m_strName, "暴風時(←)");
    EXPECT_EQ(dialog.Page(0).Cases().GetCase(2)->m_strName, "地震時");
}

TEST_F(CaseListDialogs, TheItemDialogRefusesAFactorOf1000AndKeepsTheDisabledValues) {
    CCalcCaseItemDlg dialog(nullptr, PierCaseItem());
    pier::CTarvoCalcCaseInfo c;
    c.m_strName = "常時";
    // This value and the column target belong to controls that are disabled in this dialog. They
    // must come back from CopyOut as they went in.
    c.m_nPerpendicularDeadLoadCase = 2;
    c.m_nColumnTarget = 0;
    dialog.Presenter().CopyIn(c, kModify);
    bool openAfterOk = false, perpendicularEnabled = true, columnEnabled = true;
    const int result = run.Run(dialog, [&] {
        guitest::SaveShot(dialog, "267_case_item");
        perpendicularEnabled = dialog.FindWindow(CalcCaseItemPresenter::kIdPerpendicular)->IsEnabled();
        columnEnabled = dialog.FindWindow(CalcCaseItemPresenter::kIdColumn)->IsEnabled();
        wxTextCtrl& factor = EditOf(dialog, CalcCaseItemPresenter::kIdFactor);
        ASSERT_TRUE(guitest::FocusOn(factor));
        // 1000 is the limit itself, which the range excludes, so OK must refuse it and leave the
        // dialog open.
        guitest::TypeInto(factor, "1000");
        guitest::Click(*dialog.FindWindow(wxID_OK));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        openAfterOk = dialog.IsModal();
        // The focus is put back into the field after the message box, so that the new text lands
        // there.
        ASSERT_TRUE(guitest::FocusOn(factor));
        // The largest value with two decimals below the limit is accepted, and it replaces the
        // refused text.
        guitest::TypeInto(factor, "999.99");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_FALSE(perpendicularEnabled);
    EXPECT_FALSE(columnEnabled);
    EXPECT_TRUE(openAfterOk);
    ASSERT_GE(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.00より大1000.00より小 の範囲で入力してください");
    pier::CTarvoCalcCaseInfo out;
    dialog.Presenter().CopyOut(out);
    EXPECT_EQ(out.m_dIncreaseFactor, 999.99);
    EXPECT_EQ(out.m_nPerpendicularDeadLoadCase, 2);
    EXPECT_EQ(out.m_nColumnTarget, 0);
}

TEST_F(CaseListDialogs, TheCapBeamDialogKeepsTheSigmaSaOfAHorizontalCase) {
    pier::CBeamCalcCaseDlg dialog(nullptr);
    auto vertical = pier::CBeamCalcCaseInfo::CreateNew();
    vertical->m_strName = "死荷重時";
    // Both cases store 1, but only the horizontal one is opened in the item dialog.
    vertical->m_nUseDeadLoadSigmaSa = 1;
    dialog.Cases(0).InsertCase(std::move(vertical), -1);
    auto horizontal = pier::CBeamCalcCaseInfo::CreateNew();
    horizontal->m_strName = "地震時";
    horizontal->m_nUseDeadLoadSigmaSa = 1;
    // The pointer is empty after the move, so the case is read back later through the dialog's
    // list.
    dialog.Cases(1).InsertCase(std::move(horizontal), -1);
    bool sigmaSaEnabled = true;
    std::string caption;
    guitest::NestedDialogUser item(dialog, {[&](wxDialog& editor) {
        caption = editor.GetTitle().utf8_string();
        sigmaSaEnabled = editor.FindWindow(CalcCaseItemPresenter::kIdSigmaSa)->IsEnabled();
        guitest::SaveShot(editor, "823_beam_case_item");
        guitest::Click(*editor.FindWindow(wxID_OK));
    }});
    std::string tab, sigmaSaText;
    const int result = run.Run(dialog, [&] {
        tab = dialog.SheetPort().Sheet().GetBookCtrl()->GetPageText(1).utf8_string();
        // Modify works on the page in front, so the horizontal page is activated and its events
        // handled before the button is clicked.
        dialog.SheetPort().Sheet().ActivatePage(1);
        guitest::PumpEvents();
        guitest::SaveShot(dialog, "620_beam_case_list");
        // No row is clicked first: the page's only case is already the current one.
        guitest::Click(*dialog.FindWindow(CaseListLogic::kIdModify));
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(tab, "水平方向");
    EXPECT_EQ(caption, "荷重ｹｰｽの設定-修正");
    EXPECT_FALSE(sigmaSaEnabled);
    // The σsa choice was disabled in the item dialog, yet OK there must write the stored 1 back
    // unchanged.
    EXPECT_EQ(dialog.Cases(1).GetCase(0)->GetUseDeadLoadSigmaSa(), 1);
}

TEST_F(CaseListDialogs, TheTemplateDialogTakesTheCurrentTemplateOnEnter) {
    CCopyCalcCaseDlg dialog(nullptr, PierStabilityTemplates());
    const int result = run.Run(dialog, [&] {
        guitest::SaveShot(dialog, "268_templates");
        guitest::ClickCell(dialog.Grid(), 11, 1);  // 衝突時
        // Enter in the grid accepts the current row, so no button is clicked.
        guitest::PressKey(WXK_RETURN);
    });
    EXPECT_EQ(result, wxID_OK);
    // Chosen may be null, so this stops the test before the name is read through it.
    ASSERT_NE(dialog.Presenter().Chosen(), nullptr);
    EXPECT_STREQ(dialog.Presenter().Chosen()->name, "衝突時");
}

}  // namespace case_list_dialogs_test
