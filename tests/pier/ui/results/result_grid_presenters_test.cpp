// The read-only result tables: quantities (437) and cost (438) of a solid rectangular column on a
// direct foundation, and the bending (418) and shear (426) results of a footing check position with
// two load cases: layouts by rule and edition, the "-" of values that do not apply, verdict colours
// and the heading rows' heights.

#include <gtest/gtest.h>

#include <memory>

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/positions/shear_check_position.h"
#include "pier/ui/forms/grid_cells.h"
#include "pier/ui/results/check_results.h"
#include "pier/ui/results/volume_results.h"
#include "support/globals_scope.h"

namespace pier {
namespace {

using ui::GridCells;

// A solid rectangular column on a direct foundation, quantities and prices as a user enters them.
VolumeResultBlock SolidRectangularPier() {
    VolumeResultBlock block;
    CTarvoVolume& v = block.volume;
    // The three values run beam, column, footing: rows 2 to 4 of the quantity table read them back
    // as 12.5, 30.2 and 96.0. The rebar and formwork triples below keep the same order.
    v.m_dQuantity[CTarvoVolume::kConcrete] = {12.5, 30.25, 96.0};
    // A ratio per m3 of concrete, not an amount. The rebar rows show the product: 0.12 x 12.5 =
    // 1.5, 0.15 x 30.25 = 4.5375 shown as 4.5, 0.1 x 96.0 = 9.6 kN.
    v.m_dQuantity[CTarvoVolume::kRebarPerConcrete] = {0.12, 0.15, 0.1};
    v.m_dQuantity[CTarvoVolume::kNormalFormwork] = {40.0, 60.5, 35.2};
    v.m_dExcavation = 210.3;
    v.m_dPileTotalLength = 99.0;  // a direct foundation counts no piles
    // Yen per unit, by position: the first three price the concrete of beam, column and footing,
    // the fourth normal formwork, the seventh to ninth the rebar of the three parts, the twelfth
    // excavation. Moving an entry changes the amounts worked by hand in the cost test.
    v.m_dUnitPrice = {18000, 18000, 16000, 5500, 7000, 8000, 120000, 120000, 110000, 0, 3000, 1500, 40000};
    v.m_bPile = 0;
    // Comes last, after the quantities, the prices and the pile flag it has to work from. A value
    // changed after this call would not be in the amounts.
    v.CalcCost();
    return block;
}

TEST(QuantityResults, ASolidRectangularColumnWithoutPilesKeepsEveryRowAndDashesWhatDoesNotApply) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const VolumeResultBlock block = SolidRectangularPier();
    QuantityResultPresenter presenter;
    // CopyIn gives the presenter its block and has to come before Fill, which writes the table
    // into the grid passed to it.
    presenter.CopyIn(block);
    GridCells grid;
    presenter.Fill(grid);

    EXPECT_EQ(grid.Rows(), 14);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.FixedCols(), 2);
    EXPECT_EQ(grid.ColWidths(), (std::map<int, int>{{0, 700}, {1, 1000}, {2, 1000}, {3, 800}}));
    // Column 2 is missing from the map on purpose of the layout: quantities stay separate cells
    // even where neighbours hold the same text, as the "-" of rows 6 and 7 do.
    EXPECT_EQ(grid.MergeCols(), (std::map<int, bool>{{0, true}, {1, true}, {3, true}}));
    EXPECT_EQ(grid.Text(0, 0), "項　目");
    EXPECT_EQ(grid.Text(1, 1), "項　目");
    EXPECT_EQ(grid.Text(0, 3), "数　量");
    EXPECT_EQ(grid.Text(1, 2), "数量");
    EXPECT_EQ(grid.Text(1, 3), "単位");

    struct Row {
        int row;
        const char* group;
        const char* item;
        const char* quantity;
        const char* unit;
    };
    // Expected texts with one decimal. 30.25 lies exactly between two of them and comes out as
    // "30.2", the even digit. The three formwork parts share one row: 40.0 + 60.5 + 35.2 = 135.7.
    // The pile row is "-" although a length of 99.0 is stored, because the pile flag is 0.
    const Row rows[] = {
        {2, "ｺﾝｸﾘｰﾄ", "梁部", "12.5", "m3"},      {3, "ｺﾝｸﾘｰﾄ", "柱部", "30.2", "m3"},
        {4, "ｺﾝｸﾘｰﾄ", "底版部", "96.0", "m3"},    {5, "型枠", "普通型枠", "135.7", "m2"},
        {6, "型枠", "円形型枠", "-", "m2"},        {7, "型枠", "中空部型枠", "-", "m2"},
        {8, "鉄筋", "梁部", "1.5", "kN"},          {9, "鉄筋", "柱部", "4.5", "kN"},
        {10, "鉄筋", "底版部", "9.6", "kN"},       {11, "支保工", "中空部", "-", "空m3"},
        {12, "掘削", "掘削", "210.3", "m3"},       {13, "杭", "杭", "-", "m"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(grid.Text(r.row, 0), r.group) << r.row;
        EXPECT_EQ(grid.Text(r.row, 1), r.item) << r.row;
        EXPECT_EQ(grid.Text(r.row, 2), r.quantity) << r.row;
        EXPECT_EQ(grid.Text(r.row, 3), r.unit) << r.row;
        // The alignment follows the text: a number is set to the right, the "-" of an item that
        // does not apply is centred.
        EXPECT_EQ(grid.Cell(r.row, 2)->alignment, std::string(r.quantity) == "-" ? ui::kAlignCentre : ui::kAlignRight);
    }
}

TEST(CostResults, AmountsPerItemAndTheTotalInThousandYen) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const VolumeResultBlock block = SolidRectangularPier();
    CostResultPresenter presenter;
    presenter.CopyIn(block);
    GridCells grid;
    presenter.Fill(grid);

    EXPECT_EQ(grid.Rows(), 15);
    EXPECT_EQ(grid.Cols(), 7);
    // Quantity, unit price and amount (2, 4, 6) are the number columns, though 6 is in the map and
    // 2 and 4 are not.
    EXPECT_EQ(grid.MergeCols(), (std::map<int, bool>{{0, true}, {1, true}, {3, true}, {5, true}, {6, true}}));
    EXPECT_EQ(grid.Text(0, 4), "単　価");
    EXPECT_EQ(grid.Text(0, 6), "工費(千円)");
    EXPECT_EQ(grid.Text(1, 6), "工費(千円)");
    EXPECT_EQ(grid.Text(1, 5), "単位");
    // Concrete of the beam: 12.5 m3 at 18,000 yen = 225,000 yen = 225 thousand yen.
    EXPECT_EQ(grid.Text(2, 4), "18000");
    EXPECT_EQ(grid.Text(2, 5), "円/m3");
    EXPECT_EQ(grid.Text(2, 6), "225");
    // Normal formwork, part by part at 5,500 yen/m2: 40.0 -> 220, 60.5 -> 332.75 -> 333, 35.2 -> 193.6
    // -> 194; together 747 thousand yen.
    EXPECT_EQ(grid.Text(5, 6), "747");
    // Excavation: 210.3 m3 at 1,500 yen = 315.45 -> 315 thousand yen.
    EXPECT_EQ(grid.Text(12, 6), "315");
    // Quantity, unit price and amount are dashed together, also for the piles, whose stored length
    // and price are not zero. The flag decides, not the numbers.
    for (int row : {6, 7, 11, 13})
        for (int col : {2, 4, 6}) EXPECT_EQ(grid.Text(row, col), "-") << row << "," << col;
    EXPECT_EQ(grid.Text(11, 5), "円/空m3") << "the row of an item that does not apply keeps its texts";
    // The total by hand: concrete 225 + 545 (30.25 x 18,000 = 544.5, rounded up) + 1536, formwork
    // 747, rebar 180 + 540 + 1056 (1.5, 4.5 and 9.6 after the rebar's rounding to 0.1, at 120,000,
    // 120,000 and 110,000), excavation 315: 5144 thousand yen.
    EXPECT_EQ(grid.Text(14, 0), "合　計");
    for (int col = 2; col <= 5; ++col) EXPECT_EQ(grid.Text(14, col), "-");
    // The half goes up here, 544.5 to 545, while the same concrete's quantity 30.25 is shown as
    // 30.2. The amount is worked from the full 30.25: the shown 30.2 would give 543.6.
    EXPECT_EQ(grid.Text(3, 6), "545");
    // Rebar works the other way round from concrete: the weight is rounded first, 4.5 x 120 = 540.
    // The unrounded 4.5375 would give 544.5.
    EXPECT_EQ(grid.Text(9, 6), "540");
    EXPECT_EQ(grid.Text(14, 6), "5144");
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 4) << "the first unit price is the current cell";
}

// A footing bending position with two load cases: the first within its allowables, the second with
// σc over σca; both computed.
std::unique_ptr<CRcMomentPosition> BendingPosition() {
    auto position = std::make_unique<CRcMomentPosition>();
    for (int i = 0; i < 2; ++i) {
        auto result = std::make_unique<CRcBeamMomentResult>();
        // Column 4 therefore belongs to the second case name and column 5 to the first, so a
        // presenter that named columns by list position would fail.
        result->m_nCaseIndex = 1 - i;  // listed in the other order than the names
        // The codes 0 and 2 are expected as "なし" and "右→". The buoyancy flag below reads "無視" for
        // 0 and "考慮" for 1.
        result->m_nInertiaDirection = i == 0 ? 0 : 2;
        result->m_nBuoyancy = i;
        result->m_nCalculated = 1;
        // The first moment is negative so that the tests can tell the signed moment of row 4 from
        // the absolute value used in the minimum reinforcement rows.
        result->m_dMoment = i == 0 ? -250.0 : 1234.56;
        result->m_dX = 182.346;
        result->m_dSigmaC = i == 0 ? 4.1234 : 9.9;
        result->m_dSigmaS = 150.0;
        result->m_dSigmaCa = 8.0;
        result->m_dSigmaSa = 180.0;
        // The verdict flags are set by hand and have to agree with the stresses above: 4.1234 is
        // below 8.0 and passes, 9.9 is above it and fails.
        result->m_nSigmaCOk = i == 0 ? 1 : 0;
        result->m_nSigmaSOk = 1;
        result->m_nMinRebarOk = i == 0 ? 1 : 0;
        // The values under m_needAs all differ, so a row that reads the wrong field shows a wrong
        // number. From them come 4/3 x 1200.0 = 1600.0 and 0.75 x 300.0 = 225.0 under the older
        // rules.
        result->m_needAs.m_dAsTension = 2534.0;
        result->m_needAs.m_dAsRequired = 1200.0;
        result->m_needAs.m_dAsMin1 = 2000.0;
        result->m_needAs.m_dMc = 300.0;
        result->m_needAs.m_dMu = 900.0;
        result->m_needAs.m_dAsMinLast = 500.0;
        // The move leaves the local pointer empty, so every field has to be set before this line.
        position->AddResult(std::move(result));
    }
    return position;
}

TEST(MomentCheckResults, RowsFollowTheMinimumRebarRuleAndTheEdition) {
    struct Case {
        int rule;
        int edition;
        int rows;
        const char* lastItem;
    };
    // Only rule 0 is listed across the editions: edition 0 gives the 16 rows of rule 2, editions 1
    // and 2 the 17 rows of rule 3, editions 3 and 4 the 18 rows of rules 1 and 4.
    const Case cases[] = {
        {0, 0, 16, "0.005･b･d"}, {0, 1, 17, "0.002･b･d"}, {0, 2, 17, "0.002･b･d"}, {0, 3, 18, "5cm2/m以上面積"},
        {0, 4, 18, "5cm2/m以上面積"}, {1, 4, 18, "5cm2/m以上面積"}, {2, 4, 16, "0.005･b･d"},
        {3, 0, 17, "0.002･b･d"}, {4, 0, 18, "5cm2/m以上面積"},
    };
    test_support::GlobalsScope globals;
    const auto position = BendingPosition();
    for (const Case& c : cases) {
        // The edition is a global and not part of the block, so it has to be set before the
        // presenter is used.
        g_CodeEdition = c.edition;
        // The block holds a plain pointer. The position is declared outside the loop and outlives
        // every block and presenter made here.
        CheckResultBlock block{c.rule, position.get(), {"常時", "地震時"}, 0};
        MomentCheckResultPresenter presenter;
        presenter.CopyIn(block);
        GridCells grid;
        presenter.Fill(grid);
        EXPECT_EQ(grid.Rows(), c.rows) << c.rule << "/" << c.edition;
        // The item rows differ in number, but the last two rows keep their roles: the last minimum
        // item, then the verdict. With 18 rows these are rows 16 and 17.
        EXPECT_EQ(grid.Text(c.rows - 2, 1), c.lastItem) << c.rule << "/" << c.edition;
        EXPECT_EQ(grid.Text(c.rows - 1, 1), "判定");
        EXPECT_EQ(grid.Text(c.rows - 1, 3), "判定");
        EXPECT_EQ(grid.Text(c.rows - 1, 0), "最小鉄筋量");
    }
    // Under rule 0 the same edition 0 would give 16 rows.
    EXPECT_EQ(MomentCheckResultPresenter::RowCount(1, 0), 18) << "the ministry's rule whatever the edition";
}

TEST(MomentCheckResults, TwoCasesFillTwoOfFourColumnsWithTheirVerdicts) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    const auto position = BendingPosition();
    CheckResultBlock block{0, position.get(), {"常時", "地震時"}, 0};
    MomentCheckResultPresenter presenter;
    presenter.CopyIn(block);
    GridCells grid;
    presenter.Fill(grid);

    EXPECT_EQ(grid.Cols(), 8) << "four label columns and at least four case columns";
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 4);
    EXPECT_EQ(grid.ColWidths().at(1), 1500);
    EXPECT_EQ(grid.ColWidths().at(7), 1000);
    EXPECT_EQ(grid.Text(0, 0), "ｹｰｽ");
    EXPECT_EQ(grid.Text(0, 3), "ｹｰｽ");
    EXPECT_EQ(grid.Text(2, 2), "慣性力の方向");
    EXPECT_EQ(grid.Text(5, 0), "応力度照査");
    EXPECT_EQ(grid.Text(11, 0), "応力度照査");
    EXPECT_EQ(grid.Text(12, 0), "最小鉄筋量");
    EXPECT_EQ(grid.Text(6, 1), "圧縮応力度");
    EXPECT_EQ(grid.Text(6, 2), "σc");
    EXPECT_EQ(grid.Text(6, 3), "N/mm2");
    EXPECT_EQ(grid.Text(4, 3), "kN･m");
    EXPECT_EQ(grid.Text(11, 3), "mm2");

    // The first column: case 1, named by its index in the name list.
    EXPECT_EQ(grid.Text(0, 4), "1");
    // The first result has case index 1 and so takes the second name, while the number above it
    // simply counts the columns.
    EXPECT_EQ(grid.Text(1, 4), "地震時");
    EXPECT_EQ(grid.Text(1, 5), "常時");
    EXPECT_EQ(grid.Text(2, 4), "なし");
    EXPECT_EQ(grid.Text(2, 5), "右→");
    EXPECT_EQ(grid.Text(3, 4), "無視");
    EXPECT_EQ(grid.Text(3, 5), "考慮");
    // The text is padded to ten characters. The depth and the stresses below are expected without
    // leading blanks.
    EXPECT_EQ(grid.Text(4, 4), "    -250.0") << "the moment keeps its blanks";
    EXPECT_EQ(grid.Text(5, 4), "182.35");
    EXPECT_EQ(grid.Text(6, 4), "4.123");
    EXPECT_EQ(grid.Text(10, 4), "OK");
    // Colours are 0x00BBGGRR, so 0xFFFF00 is cyan and the 255 of a failed cell is pure red.
    EXPECT_EQ(grid.Cell(10, 4)->backColour, 0xFFFF00);
    // A near-black that is not 0, the value that stands for the grid's own colour in the checks
    // below.
    EXPECT_EQ(grid.Cell(10, 4)->foreColour, 0x010101);
    EXPECT_EQ(grid.Cell(6, 4)->backColour, 0) << "a stress within its allowable keeps the grid's colour";
    // The second: σc = 9.9 > σca = 8.0.
    EXPECT_EQ(grid.Text(10, 5), "OUT");
    EXPECT_EQ(grid.Cell(10, 5)->backColour, 255);
    EXPECT_EQ(grid.Cell(6, 5)->backColour, 255);
    EXPECT_EQ(grid.Cell(6, 5)->foreColour, 0x010101);
    // The two stresses are coloured separately: one failing turns the verdict and its own row red,
    // not the other's.
    EXPECT_EQ(grid.Cell(7, 5)->backColour, 0) << "σs passed";

    // Rule 0 at edition 4: Ast, Md, Mc, 1.7Md, Mu, As5. 1.7 x |-250.0| = 425.0 by hand.
    EXPECT_EQ(grid.Text(11, 4), "2534.0");
    EXPECT_EQ(grid.Text(12, 4), "250.0") << "|M| of the case";
    EXPECT_EQ(grid.Text(14, 2), "1.7Ｍd");
    EXPECT_EQ(grid.Text(14, 4), "425.0");
    EXPECT_EQ(grid.Text(15, 4), "900.0");
    EXPECT_EQ(grid.Text(16, 1), "5cm2/m以上面積");
    EXPECT_EQ(grid.Text(16, 4), "500.0");
    EXPECT_EQ(grid.Text(17, 4), "OK");
    // The minimum reinforcement has its own verdict, apart from the stress verdict in row 10.
    EXPECT_EQ(grid.Text(17, 5), "OUT");
    EXPECT_EQ(grid.Cell(17, 5)->backColour, 255);

    // Columns 6 and 7 stay empty, their case number too.
    for (int row = 0; row < grid.Rows(); ++row) {
        EXPECT_EQ(grid.Text(row, 6), "") << row;
        EXPECT_EQ(grid.Text(row, 7), "") << row;
    }
    EXPECT_EQ(grid.RowHeight(0), 2) << "two cases at edition 4: row 0 twice as high";
}

TEST(MomentCheckResults, TheOlderRulesShowTheirRowsAndTallerHeadings) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 0;
    const auto position = BendingPosition();
    // Marks the second result, shown in column 5, as not computed. Its stresses and verdict flags
    // stay filled in, so the dashes below can only come from this flag.
    position->GetResult(1, 0)->SetCalculated(0);
    CheckResultBlock block{2, position.get(), {"常時", "地震時"}, 0};
    MomentCheckResultPresenter presenter;
    presenter.CopyIn(block);
    GridCells grid;
    presenter.Fill(grid);
    // 4/3 x Asn = 4/3 x 1200.0 = 1600.0, gravitational units to three decimals.
    EXPECT_EQ(grid.Text(13, 1), "4/3･必要鉄筋量");
    EXPECT_EQ(grid.Text(13, 4), "1600.000");
    // Gravitational units give the moment a second decimal within the same ten characters. The
    // stress in the next line loses one, 4.123 becoming 4.12.
    EXPECT_EQ(grid.Text(4, 4), "   -250.00");
    EXPECT_EQ(grid.Text(6, 4), "4.12");
    // A case not computed shows "-" from row 5 to its last verdict.
    for (int row = 5; row <= 15; ++row) EXPECT_EQ(grid.Text(row, 5), "-") << row;
    EXPECT_EQ(grid.Text(1, 5), "常時") << "its case is still named";
    // The heading is taller where the table is shorter: 4 for the 16 rows of rule 2, 3 for the 17
    // rows of rule 3 below, 2 for the 18 rows at edition 4 above.
    EXPECT_EQ(grid.RowHeight(0), 4);

    block.minRebarRule = 3;
    GridCells cracking;
    // There is no second CopyIn, yet the rows of rule 3 are expected. The presenter has to read
    // the caller's block at Fill, so the block must stay alive and in place until the last Fill.
    presenter.Fill(cracking);
    EXPECT_EQ(cracking.Text(14, 2), "3/4･Ｍc");
    EXPECT_EQ(cracking.Text(14, 4), "225.000") << "0.75 x 300.0";
    EXPECT_EQ(cracking.RowHeight(0), 3);
}

TEST(MomentCheckResults, TheFillingStopsAtTheFirstMissingResult) {
    test_support::GlobalsScope globals;
    auto position = std::make_unique<CRcMomentPosition>();
    // The position accepts a result of another kind, and the table treats that slot as missing.
    position->AddResult(std::make_unique<CRcBeamShearResult>());  // not a bending result
    CheckResultBlock block{0, position.get(), {"常時"}, 0};
    MomentCheckResultPresenter presenter;
    presenter.CopyIn(block);
    GridCells grid;
    presenter.Fill(grid);
    EXPECT_EQ(grid.Cols(), 8);
    // Even the case number stays blank. This differs from a case that was not computed, which
    // keeps its name and shows "-".
    EXPECT_EQ(grid.Text(0, 4), "");
    EXPECT_EQ(grid.Text(1, 4), "");
}

// A footing shear position with two cases: the first passes with τm over τa1 (bars carry the rest),
// the second fails both τa1 and τa2.
std::unique_ptr<CRcShearPosition> ShearPosition() {
    auto position = std::make_unique<CRcShearPosition>();
    for (int i = 0; i < 2; ++i) {
        auto result = std::make_unique<CRcBeamShearResult>();
        result->m_nCaseIndex = i;
        result->m_nCalculated = 1;
        result->m_dMoment = 800.0;
        result->m_dShear = 1500.0;
        result->m_dSh = 1400.0;
        // Above τa1 = 0.35 in both cases. Against τa2 it passes the first, 0.4 < 1.9, and fails
        // the second, 0.4 > 0.3.
        result->m_dTauM = 0.4;
        result->m_dD = 1850.0;
        result->m_dA = 2400.0;
        result->m_dCe = 0.82;
        result->m_dCpt = 0.9;
        result->m_dAlphaOrCdc = 1.25;
        result->m_dCds = 1.0;
        result->m_dTauA1 = 0.35;
        result->m_dTauA2 = i == 0 ? 1.9 : 0.3;
        // The overall judgement is stored apart from the two flags below. The first case needs
        // that: it passes as a whole although its τa1 flag is 0.
        result->m_nJudgement = i == 0 ? 1 : 0;
        result->m_nTauA1Ok = 0;
        result->m_nTauA2Ok = i == 0 ? 1 : 0;
        position->AddResult(std::move(result));
    }
    return position;
}

TEST(ShearCheckResults, NewerEditionsShowTheShearSpanAndItsFactorsByTheModeFlag) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const auto position = ShearPosition();
    struct Case {
        int edition;
        int mode;
        bool factors;
    };
    // Edition 3 shows the factors only with the mode flag set, edition 4 shows them with the flag
    // at 0 too.
    for (const Case c : {Case{3, 0, false}, Case{3, 1, true}, Case{4, 0, true}}) {
        g_CodeEdition = c.edition;
        CheckResultBlock block{0, position.get(), {"常時", "地震時"}, c.mode};
        ShearCheckResultPresenter presenter;
        presenter.CopyIn(block);
        GridCells grid;
        presenter.Fill(grid);
        // Stops here on a wrong row count, since the expectations below address rows up to 16.
        ASSERT_EQ(grid.Rows(), 17);
        EXPECT_EQ(grid.Cols(), 7);
        EXPECT_EQ(grid.FixedCols(), 3);
        EXPECT_EQ(grid.Text(9, 1), "ａ");
        EXPECT_EQ(grid.Text(12, 0), "せん断ｽﾊﾟﾝ比割増係数");
        // Column 2 holds the units, so this "-" marks a factor without dimension and not a value
        // left out.
        EXPECT_EQ(grid.Text(13, 2), "-");
        // The row itself stays when the factors do not apply; only its value becomes "-", although
        // the result holds 2400.0.
        EXPECT_EQ(grid.Text(9, 3), c.factors ? "    2400.0" : "-") << c.edition << "/" << c.mode;
        EXPECT_EQ(grid.Text(12, 3), c.factors ? "     1.250" : "-");
        EXPECT_EQ(grid.Text(10, 3), "     0.820") << "Ce always, with its blanks";
        EXPECT_EQ(grid.Text(14, 1), "τa1");
        EXPECT_EQ(grid.Text(16, 0), "判定");
        EXPECT_EQ(grid.RowHeight(0), 2);
        EXPECT_EQ(grid.RowHeight(16), 1);
    }
}

TEST(ShearCheckResults, OlderEditionsColourTheFailingAllowablesAndTheVerdictRow) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 2;
    const auto position = ShearPosition();
    // The mode flag is 1, yet at edition 2 the table keeps 12 rows instead of 17, and τa1, τa2 and
    // the verdict move up to rows 9 to 11.
    CheckResultBlock block{0, position.get(), {"常時", "地震時"}, 1};
    ShearCheckResultPresenter presenter;
    presenter.CopyIn(block);
    GridCells grid;
    presenter.Fill(grid);
    ASSERT_EQ(grid.Rows(), 12);
    EXPECT_EQ(grid.Text(9, 1), "τa1");
    EXPECT_EQ(grid.Text(10, 1), "τa2");
    EXPECT_EQ(grid.Text(5, 3), "    1500.0");
    EXPECT_EQ(grid.Text(7, 3), "     0.400");
    // The effective depth's unit is a length (mended: kind 19 read "N/mm").
    EXPECT_EQ(grid.Text(8, 0), "有効高");
    EXPECT_EQ(grid.Text(8, 2), "mm");
    // OK although τm > τa1: the τa1 cell is yellow (0x00FFFF as 0x00BBGGRR).
    EXPECT_EQ(grid.Text(11, 3), "OK");
    EXPECT_EQ(grid.Cell(9, 3)->backColour, 0xFFFF);
    EXPECT_EQ(grid.Cell(10, 3)->backColour, 0);
    // OUT: both allowables red.
    EXPECT_EQ(grid.Text(11, 4), "OUT");
    // The τa1 flag is 0 in both columns. The cell is yellow where the case passes as a whole and
    // red where it is OUT.
    EXPECT_EQ(grid.Cell(9, 4)->backColour, 255);
    EXPECT_EQ(grid.Cell(10, 4)->backColour, 255);
    EXPECT_EQ(grid.Cell(10, 4)->foreColour, 0x010101);
    EXPECT_EQ(grid.RowHeight(0), 4);
    EXPECT_EQ(grid.RowHeight(11), 4) << "the verdict row: four times the heading row's first height";
    // The verdict row is entered in the row merge map, so neighbouring cases are not kept apart
    // there by the map.
    EXPECT_EQ(grid.MergeRows().count(11), 1u);
}

}  // namespace
}  // namespace pier
