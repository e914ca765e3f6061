// The column's level-2 windows in the pier program, opened from their forms the way a user opens
// them: the level-2 calculation form's "計算実行" opens 802, whose "計算実行(&C)..." opens the case
// selection (806), runs the fixture column's check through the progress window and shows the
// verdicts (754); OK hands the copy with its results to the document. The option form opens the
// option sheet. From 802 the ties open the hoop and tie sheet; a case's values (755) open the curve
// window (759). ZW_SHOTS=<folder> keeps a picture of each.

#include "common/model/globals.h"
#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "common/ui/progress/view/calc_progress_dialog.h"
#include "gui/common/nested_dialogs.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "gui/pier/forms/form_window.h"
#include "pier/ui/dialogs/level2/level2_check_fixture.h"
#include "pier/ui/dialogs/level2/view/check_case_select_dlg.h"
#include "pier/ui/dialogs/level2/view/column_lv2_check_dlg.h"
#include "pier/ui/dialogs/level2/view/level2_result_dlgs.h"
#include "pier/ui/forms/column/f_data_column_lv2_grids.h"
#include "pier/ui/forms/column/f_data_column_lv2_option.h"
#include "pier/ui/forms/column/view/column_views.h"
#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/sheets/column/view/column_lv2_option_sheet.h"
#include "pier/ui/sheets/column/view/stirrup_sheet.h"
#include "platform/ui/dialog_keys.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <chrono>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

namespace level2_gui_test {

using P = pier::ColumnLv2CheckPresenter;

class Level2Windows : public formtest::FormWindow {
protected:
    void SetUp() override {
        FormWindow::SetUp();
        frame_->SetFormOpener(nullptr);  // the program's own dialogs
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        level2_check_fixture::PrepareColumnCheck(Model());
    }
    pier::CPierColumnInfo& Column() { return Model().GetColumnInfo(); }
    void Press(wxWindow& dialog, int id) {
        wxWindow* button = dialog.FindWindow(id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->IsEnabled()) << id;
        // The button's own click event, as a click delivers it (a nested window may not yet sit
        // where the pointer would find it).
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        guitest::PumpEvents();
    }
};

TEST_F(Level2Windows, TheCalculationFormRunsTheFixtureColumnsCheckThrough802) {
    Show(pier::ui::CFDataColumnLV2Calc::kFormId);
    guitest::OpenerRun run;
    bool sawCases = false, sawVerdicts = false;
    const bool opened = run.Run([&] { Click(pier::ui::CFDataColumnLV2Calc::kCalcButton); }, [&](wxDialog& dialog) {
        auto* check = dynamic_cast<pier::CColumnLV2CheckDlg*>(&dialog);
        ASSERT_NE(check, nullptr);
        guitest::PumpEvents();
        EXPECT_EQ(check->Presenter().SectionLines(), (std::vector<std::string>{"  1 : 柱基部", "(新規断面)"}));
        auto* list = dynamic_cast<wxChoice*>(dialog.FindWindow(P::kIdSections));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetString(0), U("  1 : 柱基部"));
        EXPECT_FALSE(dialog.FindWindow(P::kIdResults)->IsEnabled());
        EXPECT_GT(check->Presenter().Placement().scale, 0.0);  // the section was drawn
        guitest::SaveShot(dialog, "802_level2_check");
        // The case selection confirmed as it comes (every case), the progress window for real, the
        // verdicts confirmed (their windows are looked at in the test below).
        guitest::NestedDialogs nested;
        nested.Answer<pier::CCheckCaseSelectDlg>([&](pier::CCheckCaseSelectDlg&) {
            sawCases = true;
            return wxID_OK;
        });
        nested.Answer<pier::CColumnLV2ResultDlg>([&](pier::CColumnLV2ResultDlg&) {
            sawVerdicts = true;
            return wxID_OK;
        });
        Press(dialog, P::kIdCalculate);
        EXPECT_TRUE(guitest::PumpUntil([&] { return sawVerdicts; }, std::chrono::seconds(60)));
        EXPECT_TRUE(dialog.FindWindow(P::kIdResults)->IsEnabled());
        Press(dialog, wxID_OK);
    });
    ASSERT_TRUE(opened);
    for (const std::string& m : run.Messages()) ADD_FAILURE() << m;
    EXPECT_TRUE(sawCases && sawVerdicts);
    EXPECT_EQ(Column().IsLevel2Done(), 1);
    const pier::CColumnLevel2Result& result = *Column().GetLevel2Result(0, 0, 0);
    EXPECT_EQ(result.m_bPresent, 1);
    EXPECT_TRUE(Doc().IsModified());
    auto& form = dynamic_cast<pier::ui::CFDataColumnLV2CalcView&>(*frame_->CurrentForm());
    EXPECT_EQ(form.Grid()->TextMatrix(2, 1), result.m_bOverallOk != 0 ? "OK" : "OUT");
}

// The case selection and the verdicts after a run, as they show: the boxes of the cases, the
// verdict words, "OUT" in red, the report button by the notes.
TEST_F(Level2Windows, TheCaseSelection) {
    pier::CheckCaseSelectPresenter cases;
    pier::Level2CaseValues flags{};
    flags[0][0] = {1, 1};
    cases.CopyIn(flags);
    pier::CCheckCaseSelectDlg select(frame_, cases);
    guitest::DialogRun selectRun;
    selectRun.Run(select, [&] {
        guitest::PumpEvents();
        EXPECT_EQ(select.Grid().CellChecked(2, 1), platform::FlexGrid::kFlexChecked);
        EXPECT_EQ(select.Grid().CellChecked(3, 4), platform::FlexGrid::kFlexUnchecked);
        EXPECT_EQ(select.FindWindow(wxID_OK)->GetLabel(), U(pier::CheckCaseSelectPresenter::kOkText));
        guitest::SaveShot(select, "806_case_selection");
        select.Grid().SetCellChecked(3, 4, platform::FlexGrid::kFlexChecked);
        Press(select, wxID_OK);
    });
    EXPECT_EQ(cases.Result()[1][1][1], 1);
    EXPECT_EQ(cases.Result()[0][0][0], 1);
}

TEST_F(Level2Windows, TheVerdictsAfterARun) {
    ASSERT_EQ(Model().RunColumnLevel2Check(Column(), nullptr), 1);
    Column().GetLevel2Result(1, 1, 1)->m_bOverallOk = 0;
    pier::ColumnLv2ResultPresenter results;
    results.CopyIn(Column());
    pier::CColumnLV2ResultDlg verdicts(frame_, results);
    guitest::DialogRun verdictRun;
    verdictRun.Run(verdicts, [&] {
        guitest::PumpEvents();
        EXPECT_EQ(verdicts.Grid().TextMatrix(3, 4), "OUT");
        EXPECT_EQ(verdicts.Grid().CellForeColorBgr(3, 4), 0x0000FF);
        EXPECT_EQ(verdicts.FindWindow(pier::ColumnLv2ResultPresenter::kIdReport)->IsEnabled(),
                  Column().m_eqBasic.GetMessageCount() > 0);
        guitest::SaveShot(verdicts, "754_level2_verdicts");
        Press(verdicts, wxID_CANCEL);
    });
}

// The user reads the verdicts in the grid and confirms with Enter, the keyboard still in the grid:
// the dialog closes with OK, as its button would.
TEST_F(Level2Windows, EnterInTheVerdictsGridConfirmsTheDialog) {
    platform::InstallDialogKeys();  // as the program's start does
    ASSERT_EQ(Model().RunColumnLevel2Check(Column(), nullptr), 1);
    pier::ColumnLv2ResultPresenter results;
    results.CopyIn(Column());
    pier::CColumnLV2ResultDlg verdicts(frame_, results);
    guitest::DialogRun verdictRun;
    bool gridFocused = false, closed = false;
    const int answer = verdictRun.Run(verdicts, [&] {
        guitest::PumpEvents();
        // A click on the first verdict.
        guitest::ClickAt(*verdicts.Grid().GetGridWindow(), 5, 5);
        guitest::Settle();
        for (wxWindow* w = wxWindow::FindFocus(); w != nullptr && !gridFocused; w = w->GetParent())
            gridFocused = w == &verdicts.Grid();
        guitest::PressKey(WXK_RETURN);
        closed = guitest::PumpUntil([&] { return !verdicts.IsModal(); }, std::chrono::milliseconds(2000));
        if (!closed) verdicts.EndModal(wxID_CANCEL);
    });
    EXPECT_TRUE(gridFocused);
    EXPECT_TRUE(closed) << "Enter left it open";
    EXPECT_EQ(answer, wxID_OK);
}

// The option form's settings: the sheet's first page takes 80 divisions; OK hands them to the
// column and clears the level-2 results.
TEST_F(Level2Windows, TheOptionFormOpensTheOptionSheet) {
    Column().SetLevel2Done(1);
    Show(pier::ui::CFDataColumnLV2Option::kFormId);
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run([&] { Click(pier::ui::CFDataColumnLV2Option::kSettingsButton); }, [&](wxDialog& dialog) {
        auto* sheet = dynamic_cast<pier::CPSheetColumnLV2Option*>(&dialog);
        ASSERT_NE(sheet, nullptr);
        guitest::PumpEvents();
        EXPECT_EQ(sheet->GetBookCtrl()->GetPageCount(), 5u);
        EXPECT_EQ(sheet->GetBookCtrl()->GetPageText(2), U("安全係数"));
        wxWindow& common = *sheet->GetBookCtrl()->GetPage(0);
        EXPECT_FALSE(common.FindWindow(pier::Lv2OptionCommonPage::kIdLimitDuctility)->IsEnabled());
        EXPECT_EQ(dynamic_cast<wxTextCtrl*>(common.FindWindow(pier::Lv2OptionCommonPage::kIdMuLimit))->GetValue(),
                  U(pier::kOptionPlaceholder));
        guitest::SaveShot(dialog, "9115_level2_options");
        guitest::TypeAndClick(common, pier::Lv2OptionCommonPage::kIdDivisions, "80", *common.FindWindow(pier::Lv2OptionCommonPage::kIdResidual));
        Press(dialog, wxID_OK);
    }));
    EXPECT_EQ(Column().m_eqBasic.m_nDivisions, 80);
    EXPECT_EQ(Column().IsLevel2Done(), 0);
}

// 802's ties open the hoop and tie sheet on the copy's ranges; its Cancel changes nothing.
TEST_F(Level2Windows, TheTiesButtonOpensTheTieSheet) {
    Column().m_segment.m_nStressStrainLaw = 1;  // lateral ties in use
    pier::CPierColumnInfo copy;
    copy.CopyFrom(Column());
    pier::CColumnLV2CheckDlg dialog(frame_);
    dialog.Presenter().CopyIn(Model(), Model().GetStructPier(), copy, 0);
    guitest::DialogRun run;
    bool sawSheet = false;
    run.Run(dialog, [&] {
        guitest::NestedDialogUser nested(dialog, {[&](wxDialog& sheetDialog) {
            auto* sheet = dynamic_cast<pier::CPSheetSetColumnStirrup*>(&sheetDialog);
            sawSheet = sheet != nullptr;
            if (sheet == nullptr) return;
            guitest::PumpEvents();
            EXPECT_EQ(sheet->GetTitle(), U("帯鉄筋/横拘束筋の設定"));
            EXPECT_EQ(sheet->StirrupPage(0).Grid().TextMatrix(3, 1), "柱基部～梁下端");
            guitest::SaveShot(sheetDialog, "9116_tie_sheet");
            Press(sheetDialog, wxID_CANCEL);
        }});
        Press(dialog, P::kIdTies);
        Press(dialog, wxID_CANCEL);
    });
    EXPECT_TRUE(sawSheet);
    EXPECT_EQ(copy.GetLevel2TieCount(0), 1);
}

// A case's values after a run, and its curve in a window that keeps its opening size as its least.
TEST_F(Level2Windows, ACasesValuesOpenTheCurveWindow) {
    ASSERT_EQ(Model().RunColumnLevel2Check(Column(), nullptr), 1);
    pier::CheckResultViewPresenter presenter;
    presenter.CopyIn(0, 0, 0, *Column().GetLevel2Result(0, 0, 0), Column().GetLevel2Direction(0), 2);
    pier::CCheckResultViewDlg dialog(frame_, presenter);
    guitest::DialogRun run;
    bool sawCurve = false;
    run.Run(dialog, [&] {
        guitest::PumpEvents();
        EXPECT_EQ(dialog.GetTitle(), U("橋軸方向 : 起点方向 : ﾀｲﾌﾟⅠ"));
        EXPECT_EQ(dialog.FindWindow(pier::CheckResultViewPresenter::kIdKhwLabel)->GetLabel(), U("khc･W"));
        guitest::SaveShot(dialog, "755_case_values");
        guitest::NestedDialogUser nested(dialog, {[&](wxDialog& curveDialog) {
            auto* curve = dynamic_cast<pier::CLoadDisplacementDlg*>(&curveDialog);
            sawCurve = curve != nullptr;
            if (curve == nullptr) return;
            curveDialog.EndModal(wxID_CANCEL);
        }});
        Press(dialog, pier::CheckResultViewPresenter::kIdCurve);
        Press(dialog, wxID_OK);
    });
    EXPECT_TRUE(sawCurve);
}

// The curve window alone (its picture in a run of its own): it never gets smaller than it opens, and
// its drawing area grows with it.
TEST_F(Level2Windows, TheCurveWindowKeepsItsOpeningSizeAsItsLeast) {
    ASSERT_EQ(Model().RunColumnLevel2Check(Column(), nullptr), 1);
    pier::CLoadDisplacementDlg curve(frame_, *Column().GetLevel2Result(0, 0, 0));
    guitest::DialogRun run;
    run.Run(curve, [&] {
        guitest::PumpEvents();
        const wxSize opening = curve.GetSize();
        const wxSize area = curve.Area().GetSize();
        EXPECT_EQ(curve.GetMinSize(), opening);
        guitest::SaveShot(curve, "759_curve");
        curve.SetSize(opening + wxSize(120, 80));
        guitest::PumpEvents();
        EXPECT_EQ(curve.Area().GetSize(), area + wxSize(120, 80));
        curve.SetSize(opening - wxSize(50, 50));
        guitest::PumpEvents();
        EXPECT_GE(curve.GetSize().x, opening.x);
        EXPECT_GE(curve.GetSize().y, opening.y);
        curve.EndModal(wxID_CANCEL);
    });
}

}  // namespace level2_gui_test
