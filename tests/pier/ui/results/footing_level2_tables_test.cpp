// The level-2 result tables of a footing check position, shear (328) and bending (699), on a
// position with hand-made results: case headings by foundation type, the stop at the first case
// without a result, the rows the shear-span correction fills, the "-" of a case not computed, the
// colours of the failing values and verdicts, the formats (SI and the older units; strains "%13.5e"
// with three exponent digits) and the verdict row's height.

#include <gtest/gtest.h>

#include <memory>

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/positions/level2_check_roots.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/positions/shear_check_position.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/ui/forms/grid_cells.h"
#include "pier/ui/results/check_results.h"
#include "pier/ui/results/footing_level2_tables.h"
#include "support/globals_scope.h"

namespace pier {
namespace {

using ui::GridCells;

// Four level-2 cases of the bridge axis: inertia towards the start side (0) then the end side (1),
// each with ground motion type I then II; the second of each with buoyancy and reduced soil.
void FourCases(CEqCaseRoot& cases) {
    for (int k = 0; k < 4; ++k) {
        auto eqCase = std::make_unique<CTarvoSafetyLV2FoundResult>();
        eqCase->m_nInertiaDirection = k < 2 ? 0 : 1;
        eqCase->m_nGroundMotion = k % 2;
        eqCase->m_nBuoyancy = k % 2;
        eqCase->m_nSoilConstant = k % 2;
        cases.AddTail(0, std::move(eqCase));
    }
}

std::unique_ptr<CRcBeamShearResult> ShearResult(bool calculated, bool ok) {
    auto r = std::make_unique<CRcBeamShearResult>();
    r->SetShear(1234.56);
    r->m_nCalculated = calculated ? 1 : 0;
    r->m_nJudgement = ok ? 1 : 0;
    r->m_dB = 6000.0;
    r->m_dD = 1350.26;
    r->m_dCe = 0.7;
    r->m_dCpt = 1.0234;
    r->m_dA = 2500.0;
    r->m_dAlphaOrCdc = 1.25;
    r->m_dCds = 0.8;
    r->m_dSc = 2000.0;
    r->m_dSs = 500.0;
    r->m_dCapacityTotal = 2500.0;
    r->m_dAw = 1200.0;
    r->m_dAwn = ok ? 1200.0 : 1500.0;
    return r;
}

TEST(ShearCapacityTable, PileHeadingsCorrectedRowsAndColours) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CEqCaseRoot cases;
    FourCases(cases);
    CRcEqShearPosition position;
    position.AddResult(ShearResult(true, true));    // Awn = Aw: the Aw cell stays uncoloured
    position.AddResult(ShearResult(true, false));   // Awn > Aw and Ps failing
    position.AddResult(ShearResult(false, false));  // not computed
    // No fourth result: the fourth column stays empty.
    Level2TableBlock block{1, 0, 1, &position, &cases};
    ShearCapacityTablePresenter presenter;
    presenter.CopyIn(block);
    GridCells grid;
    presenter.Fill(grid);
    EXPECT_EQ(grid.Rows(), 17);
    EXPECT_EQ(grid.Cols(), 3 + 4);
    EXPECT_EQ(grid.FixedRows(), 3);
    EXPECT_EQ(grid.FixedCols(), 3);
    EXPECT_EQ(grid.ColWidths().at(0), 1750);
    EXPECT_EQ(grid.ColWidths().at(6), 1200);
    EXPECT_EQ(grid.RowHeight(16), 2);  // 7 columns: the verdict row doubled
    EXPECT_EQ(grid.Text(0, 0), "項目");
    EXPECT_EQ(grid.Text(3, 0), "設計せん断力");
    EXPECT_EQ(grid.Text(3, 2), "kN");
    EXPECT_EQ(grid.Text(14, 2), "mm2");
    EXPECT_EQ(grid.Text(6, 2), "-");
    EXPECT_EQ(grid.Text(16, 0), "判定");
    EXPECT_EQ(grid.Text(0, 3), "(1)起点方向");
    EXPECT_EQ(grid.Text(1, 3), "浮力無視");
    EXPECT_EQ(grid.Text(1, 4), "浮力考慮");
    EXPECT_EQ(grid.Text(2, 3), "Ⅰ･低減無");
    EXPECT_EQ(grid.Text(2, 4), "Ⅱ･低減有");
    EXPECT_EQ(grid.Text(0, 5), "(3)終点方向");
    // Case 1: SI formats, trimmed and right-aligned.
    EXPECT_EQ(grid.Text(3, 3), "1234.6");
    EXPECT_EQ(grid.Text(5, 3), "1350.3");
    EXPECT_EQ(grid.Text(7, 3), "1.023");
    EXPECT_EQ(grid.Text(8, 3), "2500.0");
    EXPECT_EQ(grid.Text(9, 3), "1.250");
    EXPECT_EQ(grid.Cell(5, 3)->alignment, ui::kAlignRight);
    EXPECT_EQ(grid.Cell(14, 3)->backColour, ui::kGridDefaultColour);
    EXPECT_EQ(grid.Cell(13, 3)->backColour, ui::kGridDefaultColour);
    EXPECT_EQ(grid.Text(16, 3), "OK");
    EXPECT_EQ(grid.Cell(16, 3)->backColour, kVerdictOkColour);
    // Case 2 fails: Ps and Aw red, "OUT" on red.
    EXPECT_EQ(grid.Cell(13, 4)->backColour, kVerdictOutColour);
    EXPECT_EQ(grid.Cell(14, 4)->backColour, kVerdictOutColour);
    EXPECT_EQ(grid.Text(16, 4), "OUT");
    EXPECT_EQ(grid.Cell(16, 4)->backColour, kVerdictOutColour);
    // Case 3 not computed: its force, then "-" centred.
    EXPECT_EQ(grid.Text(3, 5), "1234.6");
    for (int row = 4; row <= 16; ++row) EXPECT_EQ(grid.Text(row, 5), "-") << row;
    // Case 4 has no result: nothing, headings included.
    for (int row = 0; row <= 16; ++row) EXPECT_EQ(grid.Text(row, 6), "") << row;
}

TEST(ShearCapacityTable, WithoutTheShearSpanCorrectionRowsEightToTenAreDashes) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 0;
    CEqCaseRoot cases;
    FourCases(cases);
    CRcEqShearPosition position;
    for (int k = 0; k < 4; ++k) position.AddResult(ShearResult(true, true));
    Level2TableBlock block{0, 0, 0, &position, &cases};
    ShearCapacityTablePresenter presenter;
    presenter.CopyIn(block);
    GridCells grid;
    presenter.Fill(grid);
    for (int col = 3; col < 7; ++col)
        for (int row = 8; row <= 10; ++row) EXPECT_EQ(grid.Text(row, col), "-");
    // Direct foundation: the long ground-motion name; older units: forces "%10.2f", areas "%10.3f".
    EXPECT_EQ(grid.Text(2, 3), "ﾀｲﾌﾟⅠ");
    EXPECT_EQ(grid.Text(2, 4), "ﾀｲﾌﾟⅡ");
    EXPECT_EQ(grid.Text(3, 3), "1234.56");
    EXPECT_EQ(grid.Text(14, 3), "1200.000");
    EXPECT_EQ(grid.Text(3, 2), "tf");
    EXPECT_EQ(grid.Text(4, 2), "cm");
}

TEST(MomentCheckTable, ColumnsPerStoredResultFormatsAndFlags) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CEqCaseRoot cases;
    FourCases(cases);
    CRcEqMomentPosition position;
    for (int k = 0; k < 2; ++k) {
        auto r = std::make_unique<CRcFootingYieldMomentInfo>();
        r->SetMoment(-4321.0);
        r->m_nCalculated = 1;
        r->m_nJudgement = k == 0 ? 1 : 0;
        r->m_nMomentOk = k == 0 ? 1 : 0;
        r->m_nRatioOk = k == 0 ? 1 : 0;
        r->m_nStressState = k == 0 ? kStressPartialCompression : kStressFailed;
        r->m_dMy = 5000.0;
        r->m_dX = 321.44;
        r->m_dEpsC = 0.0012345;  // "%13.5e": 1.23450e-003
        r->m_dPhiY = 0.00275;
        r->m_dBalancedAsHalf = 30000.0;
        r->m_dBalancedRatioHalf = 1.5;
        r->m_dAs = 12000.0;
        position.AddResult(std::move(r));
    }
    Level2TableBlock block{0, 0, 1, &position, &cases};
    MomentCheckTablePresenter presenter;
    presenter.CopyIn(block);
    GridCells grid;
    presenter.Fill(grid);
    // Two stored results: two case columns, and with five columns the verdict row doubled.
    EXPECT_EQ(grid.Rows(), 12);
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.RowHeight(11), 2);
    EXPECT_EQ(grid.ColWidths().at(0), 1950);
    EXPECT_EQ(grid.Text(3, 0), "設計曲げﾓｰﾒﾝﾄ");
    EXPECT_EQ(grid.Text(3, 2), "kN･m");
    EXPECT_EQ(grid.Text(7, 2), "1/m");
    EXPECT_EQ(grid.Text(9, 2), "%");
    EXPECT_EQ(grid.Text(3, 3), "-4321.0");
    EXPECT_EQ(grid.Text(5, 3), "321.4");
    EXPECT_EQ(grid.Text(6, 3), "1.23450e-003");
    EXPECT_EQ(grid.Text(7, 3), "2.75000e-003");
    EXPECT_EQ(grid.Text(9, 3), "1.500");
    EXPECT_EQ(grid.Text(11, 3), "OK");
    EXPECT_EQ(grid.Cell(4, 3)->backColour, ui::kGridDefaultColour);
    // The second failed its section: "計算失敗", My and Ast red, "OUT".
    EXPECT_EQ(grid.Text(5, 4), "計算失敗");
    EXPECT_EQ(grid.Cell(5, 4)->alignment, ui::kAlignCentre);
    EXPECT_EQ(grid.Cell(4, 4)->backColour, kVerdictOutColour);
    EXPECT_EQ(grid.Cell(10, 4)->backColour, kVerdictOutColour);
    EXPECT_EQ(grid.Text(11, 4), "OUT");
}

TEST(MomentCheckTable, EightCasesKeepTheVerdictRowSingle) {
    test_support::GlobalsScope globals;
    CEqCaseRoot cases;
    FourCases(cases);
    FourCases(cases);
    CRcEqMomentPosition position;
    for (int k = 0; k < 5; ++k) {
        auto r = std::make_unique<CRcFootingYieldMomentInfo>();
        position.AddResult(std::move(r));
    }
    Level2TableBlock block{0, 0, 0, &position, &cases};
    MomentCheckTablePresenter presenter;
    presenter.CopyIn(block);
    GridCells grid;
    presenter.Fill(grid);
    EXPECT_EQ(grid.Cols(), 8);
    EXPECT_EQ(grid.RowHeight(11), 1);
    for (int row = 4; row <= 11; ++row) EXPECT_EQ(grid.Text(row, 7), "-");
}

}  // namespace
}  // namespace pier
