// The bending (395) and shear (406) results of a level-1 footing check position on the screen, opened
// as a user opens them: the footing result sheet of command 32806, its bending or shear page, the
// A-A section's first position selected in the grid and the detail button pressed. The program's
// document is the heel of the small abutment, its A-A positions computed on the footing forms' pages
// with the program's own runs (section H 1000 mm, B 7000 mm; bars As 7000 mm² at 100 mm).

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_document.h"
#include "abutment/model/loads/calc_case_lists.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_option_info.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "abutment/ui/results/view/result_grid_dlgs.h"
#include "abutment/ui/sheets/footing/footing_position_sheet.h"
#include "abutment/ui/sheets/footing/view/footing_position_sheets.h"
#include "abutment/ui/sheets/footing/view/footing_result_sheets.h"
#include "common/calc/footing/footing_check_dialogs.h"
#include "common/rc/materials/steel_bar_table.h"
#include "gui/abutment/support/running_tamsolo.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"
#include "tests/abutment/calc/footing/footing_check_fixture.h"
#include "tests/common/rc/steel_bar_table_scope.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using abutment::CTarvoACalc;

// The check forms' context on the program's document, their sheets answered by a script.
class HeelFormContext : public abutment::ui::FormContext {
public:
    explicit HeelFormContext(abutment::CTamsoloDoc& doc) : m_doc(doc) {}
    abutment::CTamsoloDoc& Document() override { return m_doc; }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override {}
    forms::ScriptedOpener opener;

private:
    abutment::CTamsoloDoc& m_doc;
};

// Dialog 468 answered with H 1000 mm and B 7000 mm, 469 with its defaults.
class HeelSectionDialogAnswers : public FootingCheckDialogs {
public:
    int EditSection(CheckSectionData& data, const std::function<void(CheckSectionData&)>&) override {
        if (data.shear == 0) {
            data.h = 1000.0;
            data.b = 7000.0;
        }
        return 1;
    }
    int ConfirmStirrups(StirrupChoice&) override { return 1; }
};

class FootingCheckResultDialogsOnScreen : public abutment_gui_test::RunningTamsolo {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RunningTamsolo::SetUp());
        auto* document = dynamic_cast<abutment::TamsoloDocument*>(frame_->DocManager().GetCurrentDocument());
        ASSERT_NE(document, nullptr);
        doc = &document->Abutment();
        ASSERT_EQ(LoadSteelBarTable(), 1);
        CTarvoACalc& model = doc->GetModel();
        abutment::test::heel::ConfigureHeelCheckAbutment(model);
        abutment::CTarvoOptionInfo options;
        model.GetOptionInfo(options);
        options.m_nUnitSystem = 1;
        options.m_nCodeEdition = 4;
        model.SetOptionInfo(options);
        model.SetCalcDone(CTarvoACalc::kGroundReaction, 1);
        // The cases as the user names them in the load-case data.
        const char* const names[] = {"常時(活荷重)", "常時"};
        for (int i = 0; i < 2; ++i) model.GetCalcCases().GetCalcCase(0, i)->m_strName = names[i];

        // The level-1 forms' pages: A-A's first bending position of both bar layers, then its first
        // shear position, each computed as the user computes it, and OK.
        HeelFormContext context(*doc);
        HeelSectionDialogAnswers sections;
        ScopedFootingCheckDialogs scopedSections(sections);
        abutment::test::heel::FootingBarsScript bars;
        ScopedRcArrangeChooser scopedBars(bars);
        const auto compute = [&context](std::vector<int> columns) {
            context.opener.Answer<abutment::ui::FootingCheckSheetBlock>(
                "CPSheetMomentPos", [&context, columns](abutment::ui::FootingCheckSheetBlock& block) {
                    abutment::ui::FootingPositionSheet sheet(block, context.opener, 1);
                    for (const int col : columns) {
                        sheet.Logic(0).SetCurrentCell(2, col);
                        sheet.Logic(0).Recalculate();
                    }
                    return forms::kIdOk;
                });
        };
        compute({2, 5});
        abutment::ui::CFDataFootingCalcMoment(context, nullptr).OnCalculate();
        compute({2});
        abutment::ui::CFDataFootingCalcShear(context, nullptr).OnCalculate();
        doc->SetModifiedFlag(false);
    }
    // Command 32806, the page of `kind` (0 bending, 1 shear), A-A's first position clicked and the
    // detail button pressed; `user` at the result dialog that comes up.
    void OpenResultsOfFirstPosition(int kind, const std::function<void(wxDialog&)>& user) {
        ASSERT_TRUE(frame_->IsCommandEnabled(abutment::kCmdFootingLevel1Results));
        bool nestedShown = false;
        guitest::OpenerRun run;
        ASSERT_TRUE(run.Run([&] { frame_->RunCommand(abutment::kCmdFootingLevel1Results); }, [&](wxDialog& dialog) {
            auto& sheet = dynamic_cast<abutment::ui::CPSheetDispFootingResult&>(dialog);
            guitest::Settle();
            sheet.GetBookCtrl()->SetSelection(static_cast<std::size_t>(kind));
            guitest::Settle();
            abutment::ui::CFootingPositionDisplay* hosted = sheet.Hosted(kind);
            ASSERT_NE(hosted, nullptr);
            hosted->GetBookCtrl()->SetSelection(0);
            guitest::Settle();
            auto& page = hosted->SectionPage(0);
            guitest::ClickCell(page.Grid(), 2, 2);
            guitest::Settle();
            wxWindow* detail = page.FindWindow(page.Controls().detail);
            ASSERT_NE(detail, nullptr);
            ASSERT_TRUE(detail->IsEnabled()) << "the computed position's detail";
            guitest::OpenerRun nested;
            nestedShown = nested.Run([&] { guitest::Click(*detail); }, user);
            guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        }));
        EXPECT_TRUE(nestedShown);
    }

    rc_test::SteelBarTableScope steelBars{{}};
    abutment::CTamsoloDoc* doc = nullptr;
};

platform::FlexGrid& ResultGridOf(wxDialog& dialog) {
    return *dynamic_cast<platform::FlexGrid*>(dialog.FindWindow(abutment::ui::kResultGridId));
}

// The cells of the two cases in a row with equal texts: each its own cell, as the user reads one value
// per case (only the headings merge).
void ExpectCasesApart(platform::FlexGrid& grid, int row, int firstCol) {
    ASSERT_EQ(grid.TextMatrix(row, firstCol), grid.TextMatrix(row, firstCol + 1)) << row;
    for (int col : {firstCol, firstCol + 1}) {
        int rows = 0, cols = 0;
        grid.GetCellSize(row, col, &rows, &cols);
        EXPECT_EQ(cols, 1) << row << "," << col << " " << grid.TextMatrix(row, col);
    }
}

// The stresses worked by hand for the first case (footing_check_results_test.cpp): σs = 116.975 over
// σsa 110 N/mm², so "OUT" with the σs cell red; the second case "OK".
TEST_F(FootingCheckResultDialogsOnScreen, TheBendingPageOpensTheBendingResults) {
    OpenResultsOfFirstPosition(0, [](wxDialog& dialog) {
        guitest::Settle();
        EXPECT_EQ(dialog.GetTitle().utf8_string(), "曲げﾓｰﾒﾝﾄに対する照査結果の表示");
        EXPECT_EQ(dialog.GetId(), 395);
        platform::FlexGrid& grid = ResultGridOf(dialog);
        EXPECT_EQ(grid.Rows(), 18);
        EXPECT_EQ(grid.Cols(), 8);
        EXPECT_EQ(grid.TextMatrix(7, 4), "116.975");
        EXPECT_EQ(grid.TextMatrix(10, 4), "OUT");
        EXPECT_EQ(grid.CellBackColorBgr(10, 4), 255);
        EXPECT_EQ(grid.CellBackColorBgr(7, 4), 255);
        EXPECT_EQ(grid.TextMatrix(10, 5), "OK");
        EXPECT_EQ(grid.CellBackColorBgr(10, 5), 0xFFFF00);
        EXPECT_EQ(grid.TextMatrix(1, 4), "常時(活荷重)");
        EXPECT_EQ(grid.TextMatrix(1, 5), "常時");
        EXPECT_EQ(grid.TextMatrix(0, 6), "");
        for (int row : {2, 3, 5, 8, 9}) ExpectCasesApart(grid, row, 4);  // なし, 無視, x 150.00, σca, σsa
        EXPECT_EQ(guitest::CutCells(grid, "395", guitest::CellsToRead::Every), std::vector<std::string>{});
        guitest::SaveShot(dialog, "abutment_moment_check_results_395");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_FALSE(doc->IsModified()) << "the results only show";
}

TEST_F(FootingCheckResultDialogsOnScreen, TheShearPageOpensTheShearResults) {
    OpenResultsOfFirstPosition(1, [](wxDialog& dialog) {
        guitest::Settle();
        EXPECT_EQ(dialog.GetTitle().utf8_string(), "せん断力に対する照査結果の表示");
        EXPECT_EQ(dialog.GetId(), 406);
        platform::FlexGrid& grid = ResultGridOf(dialog);
        EXPECT_EQ(grid.Rows(), 17);
        EXPECT_EQ(grid.Cols(), 7);
        EXPECT_EQ(grid.TextMatrix(7, 3), "     0.102") << "τm = 640.3e3 / (7000 · 900)";
        EXPECT_EQ(grid.TextMatrix(16, 3), "OK");
        for (int row : {8, 16}) ExpectCasesApart(grid, row, 3);  // d 900.0, the two "OK"
        EXPECT_EQ(guitest::CutCells(grid, "406", guitest::CellsToRead::Every), std::vector<std::string>{});
        guitest::SaveShot(dialog, "abutment_shear_check_results_406");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_FALSE(doc->IsModified());
}

}  // namespace
