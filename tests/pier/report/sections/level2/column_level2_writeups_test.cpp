// The column's level-2 calculation write-ups on hand-set results (by edition, print mode, eccentric
// moment, isolated bridge, failure mode and a replaced allowable ductility) and on the fixtures'
// own level-2 runs: the texts and cells they print, their heights, the figures they choose, the
// report's own arithmetic, and the failures.

#include "pier/report/tables/tables_test.h"

#include "common/model/globals.h"
#include "common/report/layout/report_page.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/report/sections/level2/column_level2_writeups.h"
#include "platform/core/program_folder.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace level2_writeups_test {

using report_fixtures::Fixture;
using report_test::DumpedTable;
using report_test::PositionedWriter;
using report_test::YMove;
using namespace pier;

// A result block worked by hand: the states of a 10 m pier (SI), the shear records, the seismic
// values and the residual displacement.
void SetHandResult(CColumnLevel2Result& r) {
    // The flags describe a present result, failure mode 0 and no eccentric moment. Tests that need
    // another case change these fields, and nothing recomputes the rest of the block when they do.
    r.m_bPresent = 1;
    r.m_nFailureMode = 0;
    r.m_bEccentricPresent = 0;
    r.m_states[0].m_dP = 800.0;
    // State 1 carries the moment, curvature and displacement that the yield values are worked
    // from, state 2 the resulting yield values and state 3 the ultimate ones. The stored yield
    // curvature 0.0015 is deliberately not the product of its terms (0.0012345 · 5000 / 4000 =
    // 0.0015431), so a cell showing 0.0015000 proves that the stored value is printed.
    r.m_states[1].m_dM = 4000.0;
    r.m_states[1].m_dMe = -300.0;
    r.m_states[1].m_dP = 1500.0;
    r.m_states[1].m_dPhi = 0.0012345;
    r.m_states[1].m_dDelta = 0.01234;
    r.m_states[2].m_dPhi = 0.0015;
    r.m_states[2].m_dDelta = 0.015;
    r.m_states[2].m_dP = 1600.0;
    r.m_states[3].m_dM = 5000.0;
    r.m_states[3].m_dP = 1800.0;
    r.m_states[3].m_dPhi = 0.02;
    r.m_states[3].m_dDelta = 0.08;
    r.m_states[3].m_dY = 10.0;
    // Negative on purpose: subtracting it prints as "+ 0.0001000" and adding it as "- 0.0001000",
    // which exercises both sign forms.
    r.m_dPhi0 = -0.0001;
    r.m_dDelta0 = -0.002;
    r.m_dD = 2.0;
    // The formula length and the adopted length differ here, so a test can tell which of the two a
    // cell shows.
    r.m_dLpRaw = 1.8;
    r.m_dLp = 1.0;
    r.m_ps.m_dHeight = 1.0;
    // The total is the sum of the two parts below it, 1500 + 600 = 2100.
    r.m_ps.m_dPs = 2100.0;
    r.m_ps.m_dSc = 1500.0;
    r.m_ps.m_dSs = 600.0;
    r.m_ps.m_dAw = 1000.0;
    r.m_ps.m_dCc = 0.6;
    r.m_ps0.m_dPs = 2500.0;
    r.m_ps0.m_dCc = 1.0;
    r.m_dPa = 1800.0;
    r.m_dPc = 800.0;
    r.m_bPcBelowPu = 1;
    r.m_dW = 5000.0;
    r.m_dKhc0 = 1.75;
    // These three coefficients are equal here, so a test that must know which one is printed has
    // to set them apart first, as the isolated bridge test does.
    r.m_dKhc = 1.5;
    r.m_dKhcBounded = 1.5;
    r.m_dKhDesign = 1.5;
    // Unlike the other coefficients, so the line for an entered coefficient can be recognised by
    // its 0.35.
    r.m_dKhUsed = 0.35;
    r.m_dKhc0OrCr = 0.6;
    r.m_dMuR = 2.0;
    r.m_dMuRForDeltaR = 2.0;
    // Residual and allowable displacement are in metres. The allowable 0.085 is 8.5 m / 100, which
    // is why the residual test sets the height to 8.5.
    r.m_dDeltaR = 0.0123;
    r.m_dDeltaRa = 0.085;
    r.m_bResidualOk = 1;
}

// Fixture that opens a real model for the column settings but feeds the writers the hand-set
// block. Tests change result, direction, the column and the global edition and unit settings in
// place, so within one test a value stays until it is set again.
class Level2WriteUpsTest : public report_test::TablesTest {
protected:
    void SetUp() override {
        Open(Fixture::DirectSi4);
        writeups.SetObserver(&dump);
        SetHandResult(result);
        // Both entries of a pair are the same, so the index 0 passed to the writers picks the same
        // figures as index 1 would.
        direction.m_dHeight = {10.0, 10.0};
        direction.m_dMe = {-300.0, -300.0};
    }
    CPierColumnInfo& Column() { return Model().GetColumnInfo(); }
    // Draws and measures: the heights agree and drawing moved y by the height.
    int Both(const PositionedWriter& writer) {
        // The draw comes last, so what the tests read from the dump and from Moved() belongs to
        // the drawing pass and not to the measuring one.
        const int measured = Measure(writer);
        const int drawn = Draw(writer);
        EXPECT_EQ(drawn, measured);
        // A negative height is the writers' failure result, so there is no movement to compare
        // with it.
        if (drawn >= 0) {
            EXPECT_EQ(Moved(), drawn);
        }
        return drawn;
    }
    // Every table cell and line printed, joined.
    std::string All() const { return dump.Text(); }
    // An index past the last table throws through at(), which fails the test instead of reading
    // outside the list.
    const DumpedTable& Table(std::size_t i) const { return dump.Tables().at(i); }

    // Built from bench of the base class, which the language guarantees to be constructed before
    // this member.
    ColumnLevel2WriteUps writeups{bench.context};
    CColumnLevel2Result result;
    CColumnEqDirectionInfo direction;
};

TEST_F(Level2WriteUpsTest, YieldQuantitiesPrintTheEccentricMomentsSignsAndTheFormatsOfEachUnitSystem) {
    // Unit system 1 prints the moments with one decimal and 0 with two, while curvature and
    // displacement keep their decimals in both.
    struct Case {
        bool eccentric;
        int unitSystem;
        const char* moments;      // the values fraction
        const char* curvature;    // the values cell of φy
        const char* displacement; // the values cell of δy
    } cases[] = {
        {true, 1, "5000.0 + 300.0\n4000.0 + 300.0", "@MM[][*] ( 0.0012345 + 0.0001000 ) - 0.0001000",
         "@MM[][*] ( 0.01234 + 0.00200 ) - 0.00200"},
        {true, 0, "5000.00 + 300.00\n4000.00 + 300.00", "@MM[][*] ( 0.0012345 + 0.0001000 ) - 0.0001000",
         "@MM[][*] ( 0.01234 + 0.00200 ) - 0.00200"},
        {false, 1, "5000.0\n4000.0", "@MM[][*] 0.0012345", "@MM[][*] 0.01234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moments);
        g_UnitSystem = c.unitSystem;
        result.m_bEccentricPresent = c.eccentric ? 1 : 0;
        const int h = Both([&](auto* s, auto& p) { return writeups.PrintYieldCurvatureDisplacement(s, p, result); });
        const int lines = c.eccentric ? 5 : 4;  // per quantity, one blank line between them
        // The eccentric form takes 2 · 5 + 1 = 11 lines, the plain one 2 · 4 + 1 = 9.
        EXPECT_EQ(h, 2 * lines * L() + L());
        // With the eccentric moment the result has a table of its own; without it the result ends
        // the row of values. The displacement tables therefore start at index 3 or at index 2.
        const std::size_t per = c.eccentric ? 3 : 2;
        ASSERT_EQ(dump.Tables().size(), 2 * per);
        EXPECT_EQ(Table(0).Text(0, 0), "@RD[φ][y]");
        EXPECT_EQ(Table(per).Text(0, 0), "@RD[δ][y]");
        EXPECT_EQ(Table(1).Text(0, 2), c.moments);
        EXPECT_EQ(Table(1).Flags(0, 2), 8210);
        EXPECT_EQ(Table(1).Text(0, 3), c.curvature);
        EXPECT_EQ(Table(per + 1).Text(0, 3), c.displacement);
        if (c.eccentric) {
            EXPECT_EQ(Table(0).Text(0, 3), "･ ( @RD[φ][y0] - @RD[φ][0] ) + @RD[φ][0]");
            EXPECT_EQ(Table(2).RowText(0), " | = | 0.0015000 | 1/m");
            EXPECT_EQ(Table(5).RowText(0), " | = | 0.01500 | m");  // metres in both unit systems
        } else {
            EXPECT_EQ(Table(1).RowText(0), " | = | 5000.0\n4000.0 | @MM[][*] 0.0012345 | = | 0.0015000 | 1/m");
        }
    }
}

TEST_F(Level2WriteUpsTest, TheUltimateDisplacementChoosesItsFigureAndLegendByTheHingePosition) {
    // The height stored in the ultimate state picks the figure and adds one legend row. Print mode
    // 1 leaves out the legend but keeps the figure.
    struct Case {
        double hingeHeight;
        int printMode;
        const char* figure;
        int legendRows;
    } cases[] = {{0.0, 2, "ExpLevel2Lp.wmf", 6}, {1.5, 2, "ExpLevel2Lp2.wmf", 7}, {1.5, 1, "ExpLevel2Lp2.wmf", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure + std::to_string(c.printMode));
        result.m_states[3].m_dHeight = c.hingeHeight;
        const int h = Both([&](auto* s, auto& p) {
            return writeups.PrintUltimateDisplacement(s, p, direction, result, 0, c.printMode);
        });
        const int legend = c.legendRows > 0 ? c.legendRows * L() : 0;
        // Besides the 12 mm box the three rows take 16, 17 and 8 lines: 6 + 6 + 4, 6 + 7 + 4 and 4
        // + 0 + 4.
        EXPECT_EQ(h, Mm(12.0) + (c.printMode == 2 ? 6 : 4) * L() + legend + 4 * L());
        ASSERT_EQ(dump.Figures().size(), 1u);
        EXPECT_EQ(dump.Figures()[0].text, c.figure);
        EXPECT_EQ(dump.Contains("ここに、"), c.printMode == 2);
        if (c.legendRows > 0) {
            EXPECT_EQ(Table(0).rows, c.legendRows);
        }
        // Lp = 0.2·10 − 0.1·2 = 1.8 by the formula, the adopted 1.0 after the arrow.
        const DumpedTable& lp = Table(c.legendRows > 0 ? 1 : 0);
        EXPECT_EQ(lp.RowText(0), "@RD[Ｌ][p] | = |  0.2 @MM[][*] 10.000 - 0.1 @MM[][*] 2.000 | = | 1.800 | m → 1.000 m (採用値)");
    }
    // The arrow and the adopted value stand even when both agree.
    result.m_dLpRaw = result.m_dLp = 1.0;
    // The hinge height 1.5 is still set from the last row, and print mode 1 has no legend, so the
    // hinge length is table 0.
    Draw([&](auto* s, auto& p) { return writeups.PrintUltimateDisplacement(s, p, direction, result, 0, 1); });
    EXPECT_EQ(Table(0).Text(0, 5), "m → 1.000 m (採用値)");
    EXPECT_EQ(Table(1).Text(0, 2), " 0.01500 + ( 0.0200000 - 0.0015000 ) @MM[][*]");
    // The arm is h − Lp/2 = 10 − 0.5 = 9.5 m. Together with the line before, the terms give 0.015
    // + 0.0185 · 9.5 = 0.19075, not the stored 0.08, so these checks stop at the printed terms.
    EXPECT_EQ(Table(2).Text(0, 3), "1.000 @MM[][*] ( 10.000 - 1.000 / 2 )");
}

TEST_F(Level2WriteUpsTest, TheCapacityWithTheEccentricMomentWorksPFromPeAndM0) {
    // The state governed at y = 10 m with M = 14700 and M0 = −300 (the entered Me with the dead
    // load's moment there): P = M/y = 1470.0, P_E = (M − M0)/y = 15000/10 = 1500.0; the negative M0
    // is added as "+ 300.0 / 10.000". The entered Me alone (−100) is not the moment the capacity took.
    result.m_bEccentricPresent = 1;
    // Direction and state disagree on purpose: a writer taking M0 or h from the direction would
    // print 100.0 and 12.000 instead of 300.0 and 10.000.
    direction.m_dMe = {-100.0, -100.0};
    direction.m_dHeight = {12.0, 12.0};
    // A reference into the block, so the changes below reach the writer. The stored force of this
    // state stays 1500.0, which is the P_E expected at the end of the line.
    CColumnLV2MomentResult& state = result.m_states[1];
    state.m_dY = 10.0;
    state.m_dM = 14700.0;
    state.m_dPWithoutMe = 1470.0;
    state.m_dMe = -300.0;
    const std::string expected = "@RD[Ｐ][yE] | = | @RD[Ｐ][y] | - | @RD[Ｍ][0]\nｈ | = | 1470.0 | + | 300.0\n10.000 | = | 1500.0 | kN";
    const int h = Both([&](auto* s, auto& p) {
        return writeups.PrintHorizontalCapacity(s, p, direction, result, kYieldCapacity, 0, 2, true);
    });
    EXPECT_EQ(Table(0).RowText(0), expected) << "the line does not print the M0, P and h its capacity took";
    EXPECT_EQ(Table(1).rows, 6);  // with the cracking capacity's two rows
    EXPECT_EQ(h, 2 * L() + 4 * L() + 6 * L());
    // A record of an older file kept no M0: M0 = M − P_E·y = 14700 − 15000 = −300 again.
    state.m_nVersion = 0;
    // With version 0 the zero must not be taken for a real M0. If it were, the line would show no
    // 300.0, and 1470.0 would not lead to 1500.0.
    state.m_dMe = 0.0;
    Both([&](auto* s, auto& p) { return writeups.PrintHorizontalCapacity(s, p, direction, result, kYieldCapacity, 0, 1, false); });
    EXPECT_EQ(Table(0).RowText(0), expected) << "an older record's M0 is not worked back from M and P_E";
    // Without the eccentric moment: the stored force alone, no legend.
    result.m_bEccentricPresent = 0;
    EXPECT_EQ(Both([&](auto* s, auto& p) {
                  return writeups.PrintHorizontalCapacity(s, p, direction, result, kUltimateCapacity, 0, 2, false);
              }),
              3 * L());
    EXPECT_EQ(dump.Only().RowText(0), "@RD[Ｐ][u] | = | 1800.0 | kN");
}

TEST_F(Level2WriteUpsTest, ShearCapacityFollowsTheEditionTheDiagonalBarsAndThePierHeight) {
    // The legend counts fit a sum: 7 rows for edition 4 or 3 for edition 2, 4 more with diagonal
    // bars and 1 more with the pier height flag. That gives 7 + 4 = 11, 7 + 1 = 8, 3 + 4 + 1 = 8
    // and 3.
    struct Case {
        int edition;
        double aw;
        int pierHeight;
        int legendRows;
    } cases[] = {{4, 1000.0, 0, 11}, {4, 0.0, 1, 8}, {2, 1000.0, 1, 8}, {2, 0.0, 0, 3}};
    for (const Case& c : cases) {
        // Makes a distinct label for each row: 411, 408, 208 and 203.
        SCOPED_TRACE(c.edition * 100 + c.legendRows);
        g_CodeEdition = c.edition;
        result.m_ps.m_dAw = c.aw;
        result.m_ps.m_bDLimited = c.pierHeight;
        Both([&](auto* s, auto& p) { return writeups.PrintShearCapacityLegend(s, p, result); });
        EXPECT_EQ(dump.Only().rows, c.legendRows);
        const int bars = Both([&](auto* s, auto& p) {
            return writeups.PrintRebarShearCapacity(s, p, Column().m_segment, result);
        });
        // Without diagonal bars the formula and its legend give way to a single sentence, one line
        // high instead of seven.
        if (c.aw <= 0.0) {
            EXPECT_EQ(bars, L());
            EXPECT_TRUE(dump.Contains("※斜引張鉄筋は配置されていません。"));
        } else {
            EXPECT_EQ(bars, 2 * L() + 5 * L());
        }
        const int section = Both([&](auto* s, auto& p) { return writeups.PrintShearCapacitySection(s, p, result, 1); });
        EXPECT_EQ(section, c.edition >= 3 ? 4 * L() + 5 * L() : 2 * L() + 3 * L());
    }
    g_CodeEdition = 4;
    // The double nearest to 1.2345 lies just below it, so three decimals give 1.234 and not 1.235.
    result.m_ps.m_dPt = 1.2345;
    Draw([&](auto* s, auto& p) { return writeups.PrintShearCapacityLegend(s, p, result); });
    EXPECT_TRUE(dump.Contains("図心位置よりも引張側にある引張主鉄筋比 (=1.234 %)")) << All();
}

// The forces in the block stay the same in all rows, with Pu = 1800 and Ps0 = 2500. The relation
// "Ps0 < PuE" of mode 2 therefore shows that the sentence follows the stored mode and is not
// worked out from the forces.
TEST_F(Level2WriteUpsTest, TheFailureModeConcludesByModeAndRejectsAnUnknownOne) {
    result.m_bEccentricPresent = 1;
    // A null conclusion means that the row checks the relation alone.
    struct Case {
        int edition;
        int mode;
        const char* relation;
        const char* conclusion;
    } cases[] = {
        {4, 0, "∴ @RD[Ｐ][uE] ≦ @RD[Ｐ][s] より、", "曲げ破壊型 と判定される。 (偏心モーメントを考慮)"},
        {4, 2, "∴ @RD[Ｐ][s0] ＜ @RD[Ｐ][uE] より、", "せん断破壊型 と判定される。 (偏心モーメントを無視)"},
        {2, 2, "∴@RD[Ｐ][uE] ＞ @RD[Ｐ][s] より、", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        g_CodeEdition = c.edition;
        result.m_nFailureMode = c.mode;
        ASSERT_GT(Both([&](auto* s, auto& p) { return writeups.PrintFailureMode(s, p, direction, result, 0, 2); }), 0);
        // rfind with position 0 tests whether the line begins with the relation, so text after it
        // and the line's place in the write-up do not matter.
        bool found = false;
        for (const auto& line : dump.Lines()) found = found || line.text.rfind(c.relation, 0) == 0;
        EXPECT_TRUE(found) << All();
        if (c.conclusion) {
            EXPECT_NE(All().find(c.conclusion), std::string::npos) << All();
        }
        // The sentence that safety is satisfied needs both mode 0 and edition 3 or later.
        EXPECT_EQ(dump.Contains("　 安全性を満足する。"), c.edition >= 3 && c.mode == 0);
        EXPECT_EQ(Table(0).columns, c.edition >= 3 ? 10 : 4);
    }
    g_CodeEdition = 4;
    // Mode 3 has no write-up, and both writers must answer -1 for it. Draw is called directly
    // because there is no height to compare.
    result.m_nFailureMode = 3;
    EXPECT_EQ(Draw([&](auto* s, auto& p) { return writeups.PrintFailureMode(s, p, direction, result, 0, 2); }), -1);
    EXPECT_EQ(Draw([&](auto* s, auto& p) { return writeups.PrintHorizontalCapacityFormula(s, p, result); }), -1);
}

TEST_F(Level2WriteUpsTest, AllowableDuctilityAndCoefficientsShowTheAdoptedValuesAsStored) {
    g_CodeEdition = 4;
    result.m_nFailureMode = 0;
    // With these values the printed terms give 1 + 65 / 36 = 2.80556, while the cell must show
    // 3.21000. The result is the stored computed ductility, not the report's own arithmetic.
    result.m_dAlpha = 2.4;
    result.m_dMuaComputed = 3.21;
    result.m_dMua = 3.21;
    // μa = 1 + (80.00 − 15.00) / (2.4·15.00): displacements in mm in SI units.
    Both([&](auto* s, auto& p) { return writeups.PrintAllowableDuctility(s, p, result, false, 2); });
    EXPECT_EQ(dump.Tables().back().RowText(0), "@RD[μ][a] | = | 1 + | 80.00 - 15.00\n2.400 @MM[][*] 15.00 | = | 3.21000");
    EXPECT_EQ(dump.Figures().at(0).text, "ExpLevel2MyuA1.wmf");
    // Replaced and before H8: μ without subscript, the first-yield displacement, the H2 figure.
    g_CodeEdition = 2;
    g_UnitSystem = 0;
    // The computed 3.21 stays in the block beside the replaced 8.0, and the line must show both,
    // joined by the arrow.
    result.m_bMuaLimited = 1;
    result.m_dMua = 8.0;
    result.m_bEccentricPresent = 1;
    Both([&](auto* s, auto& p) { return writeups.PrintAllowableDuctility(s, p, result, true, 1); });
    EXPECT_EQ(dump.Tables().back().RowText(0),
              "μ | = | 1 + | 0.08000 - 0.01234\n2.400 @MM[][*] ( 0.01234 + 0.00200 ) | = | 3.21000 | → | 8.0 | (採用値)");
    EXPECT_EQ(dump.Figures().at(0).text, "ExpLevel2MyuA2H2.wmf");
    // Before H14 the khc line keeps the arrow and the adopted value even when both agree, in print mode 1.
    g_CodeEdition = 3;
    Column().m_eqBasic.m_nKhcInputAxis = 0;
    // 0.85 · 1.75 = 1.4875 would print as 1.49, so the expected 1.50 can come only from a stored
    // value.
    Column().m_eqBasic.m_dZoneFactor = 0.85;
    const int h = Both([&](auto* s, auto& p) {
        return writeups.PrintDesignSeismicCoefficient(s, p, 0, Column(), result, 1);
    });
    EXPECT_EQ(h, Mm(11.0) + 3 * L() + L());
    EXPECT_EQ(dump.Only().RowText(0), "@RD[ｋ][hc] | = |  0.85 @MM[][*] 1.75 | = | 1.50 | → | 1.50 | (採用値)");
    // An entered coefficient: the sentence and the coefficient alone, in both items.
    Column().m_eqBasic.m_nKhcInputAxis = 1;
    EXPECT_EQ(Both([&](auto* s, auto& p) { return writeups.PrintEquivalentPeriodFormula(s, p, 0, Column(), result); }),
              3 * L());
    EXPECT_TRUE(dump.Contains("等価水平震度は、入力値を用いる。"));
    EXPECT_EQ(dump.Only().RowText(0), "@RD[ｋ][he] | = | 0.35");
}

TEST_F(Level2WriteUpsTest, ResidualDisplacementPrintsInTheDisplacementUnitAndTheElasticCase) {
    g_CodeEdition = 3;
    struct Case {
        int unitSystem;
        const char* deltaR;
        const char* unit;
        const char* h;
    } cases[] = {{1, "12.30", "mm", "8500\n100"}, {0, "0.01230", "m", "8.500\n100"}};
    // Replaces the fixture's 10 m, so the limit h / 100 is 85 mm and agrees with the stored 0.085.
    // The stored residual of 12.30 mm is below it, in line with the OK flag.
    direction.m_dHeight = {8.5, 8.5};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        g_UnitSystem = c.unitSystem;
        const int h = Both([&](auto* s, auto& p) {
            return writeups.PrintResidualDisplacementJudgement(s, p, direction, result, 0, 2);
        });
        EXPECT_EQ(h, 11 * L());
        EXPECT_EQ(Table(0).Text(0, 4), c.h);
        const DumpedTable& judged = dump.Tables().back();
        EXPECT_EQ(judged.Text(0, 2), c.deltaR);
        EXPECT_EQ(judged.Text(0, 3), c.unit);
        EXPECT_EQ(judged.Text(0, 9), "･･･ OK");
    }
    // μR of exactly 1: "≦ 1" and the elastic sentence, no δR.
    g_UnitSystem = 1;
    // The boundary itself: exactly 1 counts as elastic, and the write-up is one line shorter than
    // with a ductility of 2.
    result.m_dMuR = 1.0;
    EXPECT_EQ(Both([&](auto* s, auto& p) { return writeups.PrintResidualDisplacementValues(s, p, Column(), result); }),
              5 * L());
    EXPECT_EQ(Table(1).RowText(0), " | = | 1.00000 | ≦ 1");
    EXPECT_TRUE(dump.Contains("応答塑性率@RD[μ][R]が１以下であるので、橋脚の応答は弾性応答である。"));
    result.m_dMuR = 2.0;
    EXPECT_EQ(Both([&](auto* s, auto& p) { return writeups.PrintResidualDisplacementValues(s, p, Column(), result); }),
              6 * L());
    // δR = 0.6·(2 − 1)·(1 − 0)·15.00 = 9.00 mm is the calculation's; the line shows its terms.
    EXPECT_EQ(Table(2).Text(0, 2), " 0.6 @MM[][*] ( 2.00000 - 1 ) @MM[][*] ( 1 - 0.0 ) @MM[][*] 15.00");
}

TEST_F(Level2WriteUpsTest, AnIsolatedBridgeBeforeH14ShowsTheAdoptedKhcmItsResponseDuctilityCameFrom) {
    // The level-2 run computes μR of an isolated bridge from the adopted khcm; the printed terms must
    // give the printed μR: μR = ½{(1.20·5000.0/1800.0)² + 1} = ½{3.3333² + 1} = 6.05556.
    g_CodeEdition = 3;
    Column().m_eqBasic.m_bIsolation = 1;
    // Sets the two coefficients apart. With 1.5 the terms would give ½{4.1667² + 1} = 9.18056, so
    // a printed 1.20 next to 6.05556 shows that the right one was taken.
    result.m_dKhcBounded = 1.5;
    result.m_dKhDesign = 1.2;
    result.m_dMuR = 0.5 * (std::pow(1.2 * 5000.0 / 1800.0, 2) + 1.0);
    Draw([&](auto* s, auto& p) { return writeups.PrintResidualDisplacementValues(s, p, Column(), result); });
    EXPECT_EQ(Table(0).Text(0, 4), "1.20 @MM[][*] 5000.0\n1800.0");
    EXPECT_EQ(Table(1).Text(0, 2), "6.05556");
    Draw([&](auto* s, auto& p) { return writeups.PrintResponseDuctilityFormula(s, p, Column(), result, 2); });
    EXPECT_EQ(Table(0).Text(0, 0), "@RD[ｋ][hcm]");
    // Other bridges keep khc.
    Column().m_eqBasic.m_bIsolation = 0;
    Draw([&](auto* s, auto& p) { return writeups.PrintResidualDisplacementValues(s, p, Column(), result); });
    EXPECT_EQ(Table(0).Text(0, 4), "1.50 @MM[][*] 5000.0\n1800.0");
}

TEST_F(Level2WriteUpsTest, FiguresAreChosenByEditionIsolationWaterAndDuctility) {
    struct Case {
        int edition;
        int isolated;
        int mode;
        int replaced;
        int eccentric;
        // One function type lets the table mix different writers. The lambdas below capture by
        // reference and read result and Column() when called, so the fields set in the loop take
        // effect.
        std::function<int(graphics::DrawingSurface*, graphics::Point&)> writer;
        const char* figure;
    };
    const auto judge = [&](auto* s, auto& p) { return writeups.PrintCapacityJudgementFormula(s, p, Column(), result, 2); };
    const auto pa = [&](auto* s, auto& p) { return writeups.PrintHorizontalCapacityFormula(s, p, result); };
    const auto khc = [&](auto* s, auto& p) { return writeups.PrintDesignSeismicCoefficient(s, p, 0, Column(), result, 2); };
    const auto muR = [&](auto* s, auto& p) { return writeups.PrintResponseDuctilityFormula(s, p, Column(), result, 2); };
    // Each writer looks at its own part of the case. Isolation changes the judgement figure in
    // edition 3 and the coefficient figure in edition 4, while the capacity figure depends on
    // whether the ductility was replaced and on the eccentric moment.
    const Case cases[] = {
        {4, 0, 0, 0, 0, judge, "ExpLevel2JudgeH14.wmf"}, {3, 1, 0, 0, 0, judge, "ExpLevel2JudgeH8B.wmf"},
        {3, 0, 0, 0, 0, judge, "ExpLevel2JudgeH8A.wmf"}, {2, 0, 0, 1, 1, pa, "ExpLevel2Pa4.wmf"},
        {2, 0, 0, 1, 0, pa, "ExpLevel2Pa2.wmf"},         {2, 0, 0, 0, 1, pa, "ExpLevel2Pa3.wmf"},
        {1, 0, 0, 0, 0, pa, "ExpLevel2Pa1.wmf"},         {4, 1, 0, 0, 0, khc, "ExpLevel2Khc2.wmf"},
        {4, 0, 0, 0, 0, khc, "ExpLevel2Khc1.wmf"},       {3, 0, 0, 0, 0, khc, "ExpLevel2KhcH8A.wmf"},
        {2, 0, 0, 0, 0, khc, "ExpLevel2Khc3.wmf"},       {4, 0, 0, 0, 0, muR, "ExpLevel2MyuRH14.wmf"},
        {3, 0, 0, 0, 0, muR, "ExpLevel2MyuRH8.wmf"},
    };
    // The coefficient must be a computed one here, because an entered one prints a sentence in
    // place of the formula and its figure.
    Column().m_eqBasic.m_nKhcInputAxis = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        g_CodeEdition = c.edition;
        Column().m_eqBasic.m_bIsolation = c.isolated;
        result.m_nFailureMode = c.mode;
        result.m_bMuaLimited = c.replaced;
        result.m_bEccentricPresent = c.eccentric;
        ASSERT_GT(Both(c.writer), 0);
        ASSERT_EQ(dump.Figures().size(), 1u);
        EXPECT_EQ(dump.Figures()[0].text, c.figure);
    }
    // The equivalent weight: water before earth pressure, each with its legend rows.
    g_CodeEdition = 3;
    Column().m_eqBasic.m_bEarthPressure = Column().m_eqBasic.m_bEquivalentWeight = 1;
    // The terms add up to 3000 + 0.5 · 2000 + 120 = 4120, and the extra weight set later adds 0.25
    // · 400 = 100.
    direction.m_dArbitraryDeadLoad = {120.0, 120.0};
    direction.m_dWU = {3000.0, 3000.0};
    direction.m_dWP = 2000.0;
    result.m_dCp = 0.5;
    const auto weight = [&](auto* s, auto& p) {
        return writeups.PrintEquivalentWeight(s, p, Column(), direction, result, 0, 2);
    };
    EXPECT_EQ(Both(weight), Mm(11.0) + 5 * L() + 2 * L() + 4 * L());
    EXPECT_EQ(dump.Figures()[0].text, "ExpLevel2WEP.wmf");
    EXPECT_EQ(Table(1).Text(0, 2), " 3000.0 + 0.50 @MM[][*] 2000.0 + 120.0");
    // The earth pressure flag stays on, so the change of figure shows that the water term takes
    // precedence. The term also brings two more legend rows.
    direction.m_dExtraWeight = {0.25, 0.25};
    direction.m_dExtraWeightFactor = 400.0;
    EXPECT_EQ(Both(weight), Mm(11.0) + 5 * L() + 2 * L() + 6 * L());
    EXPECT_EQ(dump.Figures()[0].text, "ExpLevel2W2.wmf");
    EXPECT_EQ(Table(1).Text(0, 2), " 3000.0 + 0.50 @MM[][*] 2000.0 + 0.250 @MM[][*] 400.0 + 120.0");
}

// A figure that cannot be played leaves its box framed and empty; the write-up goes on and takes
// the height it measured, so the page the layout planned stays as planned.
TEST_F(Level2WriteUpsTest, AMissingFigureLeavesItsBoxAndTheWriterTakesItsMeasuredHeight) {
    const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "zw_level2_no_figures";
    std::filesystem::create_directories(empty);
    // This override is global and stays until it is reset below. The loop uses EXPECT, not ASSERT,
    // because an early return would leave later tests without their figures.
    platform::OverrideProgramDataFolder(empty);
    const PositionedWriter writers[] = {
        [&](auto* s, auto& p) { return writeups.PrintUltimateDisplacement(s, p, direction, result, 0, 2); },
        [&](auto* s, auto& p) { return writeups.PrintAllowableDuctility(s, p, result, false, 2); },
        [&](auto* s, auto& p) { return writeups.PrintEquivalentCoefficient(s, p, result, 2); },
        [&](auto* s, auto& p) { return writeups.PrintIsolatedCoefficientFormula(s, p, direction, result, 2); },
        [&](auto* s, auto& p) { return writeups.PrintEquivalentWeight(s, p, Column(), direction, result, 0, 2); },
        [&](auto* s, auto& p) { return writeups.PrintResidualJudgementFormula(s, p, result, 2); },
        [&](auto* s, auto& p) { return writeups.PrintResidualDisplacementFormula(s, p, result, 2); },
    };
    for (const auto& writer : writers) {
        const int measured = Measure(writer);
        EXPECT_GT(measured, 0);
        // Drops what measuring may have recorded, so the polyline found below comes from the
        // drawing.
        bench.surface.Clear();
        EXPECT_EQ(Draw(writer), measured);
        EXPECT_FALSE(bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawPolyline).empty()) << "the empty box is framed";
    }
    platform::OverrideProgramDataFolder({});
    bench.messages.Clear();
}

TEST_F(Level2WriteUpsTest, ThePDeltaCurveIsCentredOrSpansANarrowPageBody) {
    const auto curve = [&](auto* s, auto& p) { return writeups.PrintLoadDisplacementCurve(s, p, result); };
    // This writer reports its height but leaves the position where it was, so a caller has to move
    // down by the returned 65 mm itself.
    EXPECT_EQ(report_test::ExpectWriterContract(bench, curve, YMove::NotAtAll(), "P-δ"), Mm(65.0));
    const int width = bench.context.Page().GetPageWidth();
    // Centring can be told from the left edge only on a body wider than the 120 mm figure; at
    // exactly 120 mm both give x = 0.
    ASSERT_GT(width, Mm(120.0));
    Draw(curve);
    ASSERT_EQ(dump.Figures().size(), 1u);
    EXPECT_EQ(dump.Figures()[0].x, (width - Mm(120.0)) / 2);
    EXPECT_EQ(dump.Figures()[0].y, bench.Start().y + Mm(5.0));
    // A page body of 110 mm: the figure spans it from its left edge.
    report::ReportPage& page = bench.context.Page();
    page.Format().m_dLeftMargin = page.Format().m_dRightMargin = 50.0;
    // The new margins reach GetPageWidth only through this call, and the ASSERT after it confirms
    // that the body really became narrow.
    page.ComputePageBox(true);
    ASSERT_LE(page.GetPageWidth(), Mm(120.0));
    EXPECT_EQ(Draw(curve), Mm(65.0));
    // Centring a 120 mm figure on 110 mm would start it at −5 mm, outside the body.
    EXPECT_EQ(dump.Figures()[0].x, 0);
    EXPECT_FALSE(bench.surface.DrawingCalls().empty());
}

}  // namespace level2_writeups_test
