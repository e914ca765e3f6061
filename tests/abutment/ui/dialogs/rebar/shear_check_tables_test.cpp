// What the abutment's shear check tables are handed by the result pages that open them: a parapet
// face's root in 802 or 306 (Aw only where stirrups were arranged for the face), and a wall shear
// case in 636 or 635, position by position up the wall under the pier column's layout.

#include "abutment/model/parapet/parapet_records.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/model/wall/wall_position_lists.h"
#include "abutment/ui/sheets/rebar/shear_check_tables.h"
#include "common/rc/check/rc_shear_answer.h"
#include "../../../../common/ui/results/table_rows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace abutment::ui;
using result_tests::ColumnTexts;
using result_tests::Row;

// ---- the parapet ----

TEST(ParapetShearCheckTable, TheTemplateChoosesTheFactorsAndTheFacesFlagTheStirrups) {
    abutment::CParapetShearRoot root;
    auto result = std::make_unique<CRcBeamShearResult>();
    result->SetCaseIndex(0);
    result->SetMoment(12.0);
    result->SetShear(30.0);
    result->SetCalculated(1);
    result->m_dAw = 250.0;
    result->m_dAwn = 100.0;
    result->m_nJudgement = 1;
    root.AddResult(std::move(result));
    ParapetRootDisplayBlock block;
    block.root = &root;
    block.caseNames = {"常時"};
    block.unitSystem = 1;

    struct Case {
        int templateId;
        int diagonalBars;
        bool built;
        int rows;
        const char* aw;
    };
    for (const Case c : {Case{802, 0, true, 14, "-"}, Case{802, 1, true, 14, "250.0"}, Case{306, 1, true, 16, "250.0"},
                         Case{636, 1, false, 0, ""}}) {
        SCOPED_TRACE(c.templateId);
        root.m_nDiagonalBars = c.diagonalBars;
        results::ResultTable table;
        ASSERT_EQ(BuildParapetShearCheckTable(block, c.templateId, table), c.built);
        if (!c.built) continue;
        EXPECT_EQ(table.Rows(), c.rows);
        EXPECT_EQ(table.Text(9, 1), c.templateId == 306 ? "Ｃe" : "τa1");
        EXPECT_EQ(table.Text(table.Rows() - 3, 3), c.aw);
        EXPECT_EQ(table.Text(2, 3), "常時");
    }
    // A bending root is no shear root: nothing to show.
    abutment::CParapetMomentRoot bending;
    block.root = &bending;
    results::ResultTable table;
    EXPECT_FALSE(BuildParapetShearCheckTable(block, 802, table));
}

// ---- the wall ----

// A case of two positions: the base checked (1000 mm per metre, d 900 mm, Sh 400 kN, so that
// τm = 400000 / (1000 · 900) = 0.444 N/mm² lies above τa1 0.35 with Aw 300 over Awn 250), the seat
// at 4.8 m with its forces only.
class WallShearCheckTable : public ::testing::Test {
protected:
    WallShearCheckTable() {
        shearCase.m_nCaseNumber = 1;
        shearCase.m_nInertiaDirection = 2;
        shearCase.m_nBuoyancy = 1;
        shearCase.AddShearPosition(0.0, abutment::WallKind::kBase);
        shearCase.AddShearPosition(4.8, abutment::WallKind::kTop);
        CRcBeamShearResult& base = *shearCase.GetShearResult(0);
        base.SetMoment(600.0);
        base.m_dAxialForce = 120.0;
        base.SetShear(400.0);
        base.SetCalculated(1);
        base.m_dSh = 400.0;
        base.m_dBw = 1000.0;
        base.m_dD = 900.0;
        base.m_dTauM = 400.0e3 / (1000.0 * 900.0);
        base.m_dTauA1 = 0.35;
        base.m_dTauA2 = 1.9;
        base.m_dCe = 1.1;
        base.m_dCpt = 0.9;
        base.m_dCN = 1.2;
        base.m_dAw = 300.0;
        base.m_dAwn = 250.0;
        base.m_nJudgement = 1;
        CRcBeamShearResult& seat = *shearCase.GetShearResult(1);
        seat.SetMoment(0.0);
        seat.m_dAxialForce = 20.0;
        seat.SetShear(0.0);
        block.wall = &wall;
        block.shearCase = &shearCase;
        block.caseNames = &names;
    }
    abutment::CAbutTWallInfo wall;
    abutment::CWallShearCaseInfo shearCase;
    std::vector<std::string> names{"常時", "地震時(橋軸)"};
    WallShearCaseDetailBlock block;
};

TEST_F(WallShearCheckTable, EachPositionIsAColumnUnderTheEditionsFactors) {
    EXPECT_EQ(WallShearTableTemplate(2), 636);
    EXPECT_EQ(WallShearTableTemplate(3), 635);
    EXPECT_EQ(WallShearTableTemplate(4), 635);
    struct Case {
        int templateId;
        int axialCorrection;
        Row base;
    };
    const Case cases[] = {
        {636, 0, {"0.000 m", "600.0", "120.0", "400.0", "400.0", "1000.0", "900.0", "0.444", "-", "0.350", "1.900", "300.0",
                  "250.0", "OK"}},
        {635, 1, {"0.000 m", "600.0", "120.0", "400.0", "400.0", "1000.0", "900.0", "0.444", "1.100", "0.900", "1.200",
                  "0.350", "1.900", "300.0", "250.0", "OK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        wall.m_nAxialCorrection = c.axialCorrection;
        const results::ResultTable table = results::BuildColumnShearTable(WallShearTableInputs(block, c.templateId), 1);
        EXPECT_EQ(table.Text(0, 0), "壁基部からの位置");
        EXPECT_EQ(table.Cols(), 5);
        EXPECT_EQ(ColumnTexts(table, 0), c.base);
        const Row seat = ColumnTexts(table, 1);
        EXPECT_EQ(seat[0], "4.800 m");
        EXPECT_EQ(seat[2], "20.0");
        EXPECT_EQ(seat.back(), "-") << "the seat was not checked";
        EXPECT_EQ(table.Cell(7, 3).back, results::kYellow) << "τm above τa1, covered by the bars";
    }
}

// After the wall's shear check every position has its answer, and its verdict is the wall's: the
// base, τm 0.444 above τa1 0.35 with the bars carrying Ss 100 kN of Sh' 150 kN, fails; the seat
// without shear passes.
TEST_F(WallShearCheckTable, AfterTheWallsShearCheckEveryPositionShowsItsAnswerAndTheWallsVerdict) {
    wall.m_nShearDone = 1;
    CRcBeamShearResult& base = *shearCase.GetShearResult(0);
    base.m_dShPrime = 150.0;
    base.m_dSs = 100.0;
    CRcBeamShearResult& seat = *shearCase.GetShearResult(1);
    seat.m_dTauA1 = 0.23;
    seat.m_dTauA2 = 1.7;
    const results::ResultTable table = results::BuildColumnShearTable(WallShearTableInputs(block, 636), 1);
    EXPECT_EQ(table.Text(table.Rows() - 1, 3), "OUT");
    const Row seatColumn = ColumnTexts(table, 1);
    EXPECT_EQ(seatColumn[7], "0.000") << "τm of the seat is shown, not \"-\"";
    EXPECT_EQ(seatColumn[9], "0.230");
    EXPECT_EQ(seatColumn.back(), "OK");
    base.m_dSs = 150.0;  // the bars carry Sh'
    EXPECT_EQ(results::BuildColumnShearTable(WallShearTableInputs(block, 636), 1).Text(13, 3), "OK");
}

TEST_F(WallShearCheckTable, TheCaptionNamesTheCaseByItsLoadCase) {
    block.index = 0;
    EXPECT_EQ(WallShearTableCaption(block), "(1)[慣性力:→][浮力:考慮]地震時(橋軸)");
    shearCase.m_nCaseNumber = 5;  // no such load case: the words alone
    EXPECT_EQ(WallShearTableCaption(block), "(1)[慣性力:→][浮力:考慮]");
    block.shearCase = nullptr;
    EXPECT_TRUE(WallShearTableInputs(block, 636).positions.empty());
}

}  // namespace
