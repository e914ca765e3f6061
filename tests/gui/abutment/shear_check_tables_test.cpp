// The shear check tables of the abutment's result sheets on the screen, each opened as the user
// opens it: the parapet's (802 before edition index 3, 306 from 3 on) through the back face's detail
// button of the parapet result sheet's shear page, and the wall's (636 before index 3, 635 from 3 on)
// through "計算結果(&C)..." of the wall result sheet's shear page, on results computed as the
// program computes them. What the grid shows is checked against the stored results.

#include "abutment/calc/wall/wall_shear_rebar.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/parapet/parapet_records.h"
#include "abutment/model/wall/wall_position_lists.h"
#include "abutment/ui/sheets/parapet/small_parapet_run.h"
#include "abutment/ui/sheets/wall/view/wall_result_sheet.h"
#include "common/model/text/text_format.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/results/view/shear_check_table_dlg.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "gui/abutment/checked_wall_base.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace shear_check_tables_gui_test {
namespace {

using abutment::ui::SmallParapetRun;

std::string Cell(platform::FlexGrid& grid, int row, int col) { return grid.TextMatrix(row, col); }

// Whether every heading of the grid's heading rows and columns shows whole in its cell's font (a
// heading that spans neighbouring columns left out).
bool HeadingsShowWhole(platform::FlexGrid& grid, std::string& cut) {
    wxClientDC dc(grid.GetGridWindow());
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Cols(); ++col) {
            if (row >= grid.FixedRows() && col >= grid.FixedCols()) continue;
            const std::string text = Cell(grid, row, col);
            if (text.empty() || Cell(grid, row, col - 1) == text || Cell(grid, row, col + 1) == text) continue;
            dc.SetFont(grid.GetCellFont(row, col));
            if (dc.GetTextExtent(wxString::FromUTF8(text)).x > grid.GetColSize(col)) {
                cut = text;
                return false;
            }
        }
    }
    return true;
}

// ---- the parapet ----

struct ParapetTableCase {
    int edition;
    int templateId;
    int rows;  // headings, the quantities and the verdict
};

class AbutmentShearCheckTables : public ::testing::TestWithParam<ParapetTableCase> {};

// The back face checked in bending (one layer of five D19 a metre at 100 mm) and in shear with
// "配筋しない", as the bending and shear dialogs store it; the result sheet's shear page opens its
// table.
TEST_P(AbutmentShearCheckTables, TheParapetsBackFaceTableShowsItsStoredShearResult) {
    const ParapetTableCase c = GetParam();
    g_AbutmentProgram = 1;
    SmallParapetRun run(c.edition, false);
    abutment::ui::ParapetCheckDialogLogic bending(run.context.doc, run.Parapet(), run.context.opener, false);
    run.AnswerBars(forms::kIdOk);
    ASSERT_TRUE(bending.Run(1));
    abutment::CParapetInfo copy;
    copy.CopyFrom(run.Parapet());
    copy.GetShearRoot(1).m_nInsideParapet = 1;
    abutment::ui::ParapetCheckDialogLogic shear(run.context.doc, copy, run.context.opener, true);
    run.context.opener.Answer<abutment::ui::ParapetStirrupBlock>("CShearStirrupDlg", [](abutment::ui::ParapetStirrupBlock& b) {
        b.arranged = false;  // "配筋しない"
        return forms::kIdOk;
    });
    ASSERT_TRUE(shear.Run(1));
    run.Parapet().CopyFrom(copy);  // the shear form's OK
    const abutment::CParapetShearRoot& root = run.Parapet().GetShearRoot(1);
    ASSERT_GT(root.GetResultCount(), 0u);
    const auto* first = dynamic_cast<const CRcShearAnswerInfo*>(root.GetResult(0, 1));
    ASSERT_NE(first, nullptr);

    forms::WxFormOpener opener{nullptr};
    guitest::OpenerRun sheetRun;
    int templateId = 0, gridId = 0, rows = 0, cols = 0;
    std::string caption, heading, caseName, m, s, sh, b, d, tauM, aw, verdict, symbolAfterTauM, cut;
    bool headingsWhole = false;
    ASSERT_TRUE(sheetRun.Run([&] { abutment::ui::ShowParapetResults(opener, run.context.doc); },
                             [&](wxDialog& dialog) {
                                 auto& sheet = dynamic_cast<sheets::Sheet&>(dialog);
                                 sheet.ActivatePage(1);
                                 guitest::PumpEvents();
                                 guitest::OpenerRun tableRun;
                                 tableRun.Run([&] { guitest::Click(*sheet.Page(1).FindWindow(1461)); },
                                              [&](wxDialog& shown) {
                                                  auto& table = dynamic_cast<CShearCheckTableDlg&>(shown);
                                                  platform::FlexGrid& grid = table.Grid();
                                                  templateId = table.TemplateId();
                                                  gridId = grid.GetId();
                                                  caption = shown.GetTitle().utf8_string();
                                                  rows = grid.Rows();
                                                  cols = grid.Cols();
                                                  heading = Cell(grid, 0, 3);
                                                  caseName = Cell(grid, 2, 3);
                                                  m = Cell(grid, 3, 3);
                                                  s = Cell(grid, 4, 3);
                                                  sh = Cell(grid, 5, 3);
                                                  b = Cell(grid, 6, 3);
                                                  d = Cell(grid, 7, 3);
                                                  tauM = Cell(grid, 8, 3);
                                                  symbolAfterTauM = Cell(grid, 9, 1);
                                                  aw = Cell(grid, rows - 3, 3);
                                                  verdict = Cell(grid, rows - 1, 3);
                                                  headingsWhole = HeadingsShowWhole(grid, cut);
                                                  guitest::SaveShot(shown, "abutment_parapet_shear_table_" +
                                                                               std::to_string(c.templateId));
                                                  guitest::Click(*shown.FindWindow(wxID_OK));
                                              });
                                 guitest::Click(*dialog.FindWindow(wxID_OK));
                             }));
    EXPECT_EQ(templateId, c.templateId);
    EXPECT_EQ(gridId, 1376);
    EXPECT_EQ(caption, "せん断力に対する照査");
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(cols, 7) << "one case and three empty columns";
    EXPECT_EQ(heading, "(1)");
    EXPECT_EQ(caseName, "常時");
    EXPECT_EQ(symbolAfterTauM, c.templateId == 306 ? "Ｃe" : "τa1");
    // SI: forces and lengths "%10.1f", stresses "%10.3f", trimmed.
    EXPECT_EQ(m, FormatNumberTrimmed("%10.1f", first->GetMoment()));
    EXPECT_EQ(s, FormatNumberTrimmed("%10.1f", first->GetShear()));
    EXPECT_EQ(b, "1000.0") << "a metre of the parapet";
    EXPECT_EQ(d, FormatNumberTrimmed("%10.1f", first->m_dD));
    // τm = Sh / (b d) by hand from the shown values (kN, mm → N/mm²): no value under another's label.
    EXPECT_NEAR(std::atof(tauM.c_str()), std::atof(sh.c_str()) * 1000.0 / (1000.0 * std::atof(d.c_str())), 0.0015);
    EXPECT_EQ(aw, "-") << "no stirrups arranged";
    EXPECT_EQ(verdict, first->m_nJudgement != 0 ? "OK" : "OUT");
    EXPECT_TRUE(headingsWhole) << cut;
}

INSTANTIATE_TEST_SUITE_P(Editions, AbutmentShearCheckTables,
                         ::testing::Values(ParapetTableCase{2, 802, 14}, ParapetTableCase{3, 306, 16},
                                           ParapetTableCase{4, 306, 16}));

// ---- the wall ----

struct WallTableCase {
    int edition;
    int templateId;
    const char* factorSymbol;  // the row after τm
};

class AbutmentWallShearTables : public ::testing::TestWithParam<WallTableCase> {
protected:
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
};

// The wall base checked in bending, then in shear by the RC library as the wall shear form runs it;
// the wall result sheet's first case opens its table of positions up the wall.
TEST_P(AbutmentWallShearTables, TheWallsFirstCaseTableShowsEachPositionOfTheCase) {
    const WallTableCase c = GetParam();
    g_AbutmentProgram = 1;
    g_UnitSystem = 1;
    g_CodeEdition = c.edition;
    abutment::CTarvoACalc& model = doc.GetModel();
    guitest::CheckedWallBase checked(model);
    // The wall's member as the material and shear-bar dialogs leave it: SD345, τa1 0.23, τa 0.35,
    // τa2 1.7 N/mm².
    abutment::CAbutTWallInfo& member = model.GetWallInfo();
    member.m_member = rc_test::SectionMember();
    member.m_member.m_material.m_strSteelGrade = "SD345";
    member.m_member.m_nShearDetailing = 1;
    member.m_member.m_material.m_concreteAllow.SetAllowableStress(2, 0.23);
    member.m_member.m_material.m_concreteAllow.SetAllowableStress(3, 0.35);
    member.m_member.m_material.m_concreteAllow.SetAllowableStress(5, 1.7);
    ASSERT_EQ(abutment::calc::UpdateWallShearRecords(model, checked.terms, checked.kept), 1);
    const abutment::CAbutTWallInfo& wall = model.GetWallInfo();
    ASSERT_GE(wall.GetShearCaseCount(), 1u);
    const abutment::CWallShearCaseInfo& shearCase = *wall.GetShearCase(0);
    ASSERT_GE(shearCase.GetCount(), 2u);
    const CRcBeamShearResult& base = *shearCase.GetShearResult(0);
    const auto* top = shearCase.GetPosition(static_cast<std::ptrdiff_t>(shearCase.GetCount() - 1));

    forms::WxFormOpener opener{nullptr};
    guitest::OpenerRun sheetRun;
    int templateId = 0, cols = 0, rows = 0;
    std::string caption, label, baseHeight, topHeight, m, s, sh, b, d, tauM, factor, verdict, cut;
    bool headingsWhole = false;
    ASSERT_TRUE(sheetRun.Run([&] { forms::OpenDialog(opener, {"CPSheetDispWallResult", 0}, model); },
                             [&](wxDialog& dialog) {
                                 auto& sheet = dynamic_cast<sheets::Sheet&>(dialog);
                                 sheet.ActivatePage(1);
                                 guitest::PumpEvents();
                                 guitest::OpenerRun tableRun;
                                 tableRun.Run(
                                     [&] {
                                         guitest::Click(*sheet.Page(1).FindWindow(
                                             abutment::ui::CPSheetDispWallResult::kIdCaseDetail));
                                     },
                                     [&](wxDialog& shown) {
                                         auto& table = dynamic_cast<CShearCheckTableDlg&>(shown);
                                         platform::FlexGrid& grid = table.Grid();
                                         templateId = table.TemplateId();
                                         caption = shown.GetTitle().utf8_string();
                                         rows = grid.Rows();
                                         cols = grid.Cols();
                                         label = Cell(grid, 0, 0);
                                         baseHeight = Cell(grid, 0, 3);
                                         topHeight = Cell(grid, 0, cols - 1);
                                         m = Cell(grid, 1, 3);
                                         s = Cell(grid, 3, 3);
                                         sh = Cell(grid, 4, 3);
                                         b = Cell(grid, 5, 3);
                                         d = Cell(grid, 6, 3);
                                         tauM = Cell(grid, 7, 3);
                                         factor = Cell(grid, 8, 1);
                                         verdict = Cell(grid, rows - 1, 3);
                                         headingsWhole = HeadingsShowWhole(grid, cut);
                                         guitest::SaveShot(shown, "abutment_wall_shear_table_" +
                                                                      std::to_string(c.templateId));
                                         guitest::Click(*shown.FindWindow(wxID_OK));
                                     });
                                 guitest::Click(*dialog.FindWindow(wxID_OK));
                             }));
    EXPECT_EQ(templateId, c.templateId);
    EXPECT_EQ(caption.rfind("(1)[慣性力:", 0), 0u) << caption;
    EXPECT_EQ(rows, c.templateId == 635 ? 16 : 14);
    EXPECT_EQ(cols, 3 + static_cast<int>(shearCase.GetCount()));
    EXPECT_EQ(label, "壁基部からの位置");
    EXPECT_EQ(baseHeight, "0.000 m");
    EXPECT_EQ(topHeight, FormatNumberTrimmed("%10.3f m", top->m_dHeight));
    EXPECT_EQ(m, FormatNumberTrimmed("%10.1f", base.GetMoment()));
    EXPECT_EQ(s, FormatNumberTrimmed("%10.1f", base.GetShear()));
    EXPECT_EQ(tauM, FormatNumberTrimmed("%10.3f", base.m_dTauM)) << "the base was checked";
    // By hand: a metre of the wall, d = 1000 − 100 mm, τm = Sh / (b d) (kN, mm → N/mm²).
    EXPECT_EQ(b, "1000.0");
    EXPECT_EQ(d, "900.0");
    EXPECT_NEAR(std::atof(tauM.c_str()), std::atof(sh.c_str()) * 1000.0 / (1000.0 * 900.0), 0.0015);
    EXPECT_EQ(factor, c.factorSymbol);
    // The wall's rule: concrete alone (τm ≤ τa1) or bars carrying Sh', and τm ≤ τa2.
    const bool passes = (base.m_dTauM <= base.m_dTauA1 || base.m_dShPrime <= base.m_dSs) && base.m_dTauM <= base.m_dTauA2;
    EXPECT_EQ(verdict, passes ? "OK" : "OUT");
    EXPECT_TRUE(headingsWhole) << cut;
}

INSTANTIATE_TEST_SUITE_P(Editions, AbutmentWallShearTables,
                         ::testing::Values(WallTableCase{2, 636, "α"}, WallTableCase{3, 635, "Ｃe"}));

}  // namespace
}  // namespace shear_check_tables_gui_test

