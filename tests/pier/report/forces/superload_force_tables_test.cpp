// The buoyancy summary and the superstructure-reaction force table of a case, with its correction
// of Mx for the column-centre offset worked by hand.

#include "pier/report/forces/forces_test.h"

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "pier/calc/stability/stability_forces.h"
#include "pier/model/stability/safety_results.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;
using graphics::DrawingSurface;
using graphics::Point;

class SuperloadForceTablesTest : public ForcesTest {
protected:
    int Superload(int direction, int caseIndex, int mode) {
        return Draw([&](DrawingSurface* s, Point& p) {
            return forces.superloads.PrintSuperloadForceTable(s, p, direction, caseIndex, mode);
        });
    }
    // The superstructure element of the direction's first stability result of the load case.
    const CForceTableElement* StabilityElement(int direction, int loadCase) {
        for (int i = 0; i < Model().GetSafetyResultCount(direction); ++i) {
            const pier::CTarvoSafetyBase* r = Model().FindSafetyResult(direction, i);
            if (r->GetCaseIndex() == loadCase) return r->FindElement(ForceKind::SuperstructureReaction);
        }
        return nullptr;
    }
};

// The SI pier: one bearing line, reactions entered as V-H-M. Case 2 (seismic): V = 0.6 × 5000 =
// 3000, M = 0.6 × 5000 × 0.1 = 300 (stored; printed -300), H = 0.6 × 1200 = 720, My = H × Y0 +
// 0.6 × 1200 × 1.5 with Y0 the pier height above the summing level: 9.5 at the footing bottom,
// 9.5 - 1.5 = 8.0 at the column base.
TEST_F(SuperloadForceTablesTest, OneBearingLineEnteredAsVhmHasFiveRowsAndNoSecondBearing) {
    Open(Fixture::DirectSi4);
    const int tableHeight = 5 * Row12();
    EXPECT_EQ(Superload(0, 1, 1), 6 * L() + tableHeight + 2 * L());
    EXPECT_EQ(Moved(), 8 * L() + tableHeight);
    ASSERT_EQ(dump.Tables().size(), 3u);
    const DumpedTable& t = dump.Tables()[0];
    EXPECT_EQ(t.RowText(0), "項　目 |  | 単位 | 支承１ | 支承２ | 合計");
    EXPECT_EQ(t.RowText(1), "鉛直力 | Ｖ | kN | 3000.0 | - | 3000.0");
    EXPECT_EQ(t.RowText(2), "ＶによるﾓｰﾒﾝﾄＭx |  | kN･m | -300.0 | - | -300.0");
    EXPECT_EQ(t.RowText(3), "水平力 | Ｈ | kN | 720.0 | - | 720.0");
    EXPECT_EQ(t.RowText(4), "ＨによるﾓｰﾒﾝﾄＭy |  | kN･m | 7920.0 | - | 7920.0");  // 720 × 9.5 + 1080
    EXPECT_EQ(t.Flags(2, 0), 0x111);
    EXPECT_EQ(t.Flags(1, 0), 0x911);
    EXPECT_EQ(t.Flags(1, 4), 0x12);
    EXPECT_EQ(t.widths[3], 10 * Blank() + Mm(2.0));
    EXPECT_GE(t.widths[0] + t.widths[1], Width("項　目") + Mm(2.0));
    ASSERT_EQ(dump.Lines().size(), 3u);
    EXPECT_EQ(dump.Lines()[0].text, "(2)" + Model().GetCalcCase(0, 1)->m_strName);
    EXPECT_EQ(dump.Lines()[1].text, "・柱中心、底版下端位置の作用力");
    EXPECT_EQ(dump.Lines()[1].y - dump.Lines()[0].y, 2 * L());
    // The step direction: the correction about the toe, e = L/2 = 4.0: -ΣMx + e·ΣV = -300 + 4.0 ×
    // 3000 = 11700.
    EXPECT_EQ(dump.Lines()[2].text, "・底版つま先位置の作用力(鉛直反力によるﾓｰﾒﾝﾄの補正)");
    EXPECT_EQ(dump.Tables()[1].RowText(0), "Ｍx' | = | Ｍx + Ｖ･Ｘ");
    const DumpedTable& formula = dump.Tables()[2];
    EXPECT_EQ(formula.RowText(0), " | = | -300.0 | + | 3000.0 | @MM[][*] | 4.000 | = | 11700.0 | kN･m");
    EXPECT_EQ(formula.grid, 0);
    EXPECT_EQ(formula.widths[0], dump.Tables()[1].widths[0]);
    EXPECT_EQ(formula.widths[1], dump.Tables()[1].widths[1]);
    EXPECT_EQ(formula.widths[0], Width("Ｍx'") + Mm(2.0));
    EXPECT_EQ(formula.y - dump.Tables()[1].y, L());
    // The stability forces of the case carry the same moment, counted the other way round.
    const CForceTableElement* e = StabilityElement(0, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(e->m_dMx, -11700.0);

    // At the column base: no position note and no correction; My about the column base.
    EXPECT_EQ(Superload(0, 1, 0), L() + tableHeight);
    EXPECT_EQ(dump.Lines().size(), 1u);
    ASSERT_EQ(dump.Tables().size(), 1u);
    EXPECT_EQ(dump.Only().RowText(4), "ＨによるﾓｰﾒﾝﾄＭy |  | kN･m | 6840.0 | - | 6840.0");  // 720 × 8.0 + 1080
}

// The gravitational pier: two bearing lines, entered as V-X-H-Y (X 0.25 and -0.25, Y 1.5 and 1.6).
// Across the bridge axis with the column set 0.3 m off the footing centre (e = -0.3): case 1 has
// V 390 + 260 = 650, Mx printed X·V: 97.50 and -65.00, total 32.50; corrected 32.50 - 0.3 × 650 =
// -162.50.
TEST_F(SuperloadForceTablesTest, TwoBearingLinesWithPositionsAndAnOffsetColumn) {
    Open(Fixture::DirectGravity2);
    Model().SetColumnCenterPosition({0.0, 0.3});
    ASSERT_NE(pier::calc::CalcStability(Model()), 0);
    const int tableHeight = 7 * Row12();
    EXPECT_EQ(Superload(1, 0, 1), 8 * L() + tableHeight);
    const DumpedTable& t = dump.Tables()[0];
    EXPECT_EQ(t.RowText(1), "鉛直力 | Ｖ | tf | 390.00 | 260.00 | 650.00");
    EXPECT_EQ(t.RowText(2), "作用位置 | Ｘ | m | 0.250 | -0.250 | -");
    EXPECT_EQ(t.RowText(3), "Ｍx | (=V･X) | tf･m | 97.50 | -65.00 | 32.50");
    EXPECT_EQ(t.RowText(5), "作用位置 | Ｙ | m | 11.000 | 11.100 | -");  // 1.5 and 1.6 above the pier top
    EXPECT_TRUE(t.RowText(6).starts_with("Ｍy | (=H･Y) | tf･m | ")) << t.RowText(6);
    EXPECT_EQ(t.Flags(3, 1), 0x14);
    EXPECT_EQ(t.Flags(2, 1), 0x11);
    EXPECT_EQ(t.Flags(2, 5), 0x12);
    EXPECT_EQ(dump.Lines()[2].text, "・底版中心位置の作用力(鉛直反力によるﾓｰﾒﾝﾄの補正)");
    EXPECT_EQ(dump.Tables()[2].RowText(0), " | = | 32.50 | + | 650.00 | @MM[][*] | -0.300 | = | -162.50 | tf･m");
    const CForceTableElement* e = StabilityElement(1, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(e->m_dMx, 162.5);
}

TEST_F(SuperloadForceTablesTest, AMissingLoadCaseReturnsMinusOneAndDrawsNothing) {
    Open(Fixture::DirectGravity2);
    for (int mode = 0; mode < 2; ++mode) {
        EXPECT_EQ(Measure([&](DrawingSurface* s, Point& p) { return forces.superloads.PrintSuperloadForceTable(s, p, 0, 3, mode); }), -1);
        EXPECT_EQ(Superload(0, 3, mode), -1);
        EXPECT_EQ(Moved(), 0);
        EXPECT_TRUE(bench.surface.DrawingCalls().empty());
        EXPECT_EQ(Superload(1, -1, mode), -1);
    }
}

TEST_F(SuperloadForceTablesTest, TheBuoyancySummaryAddsItsRows) {
    Open(Fixture::DirectSi4);
    const auto summary = [&](std::vector<pier::CForceTotalsItem> v, std::vector<pier::CForceTotalsItem> mx) {
        return Draw([&](DrawingSurface* s, Point& p) { return forces.superloads.PrintBuoyancySummaryTable(s, p, v, mx); });
    };
    // One label: three rows, the total equal to it.
    EXPECT_EQ(summary({{0, -645.0, "躯体"}}, {{0, 12.5, "躯体"}}), 3 * Row12());
    EXPECT_EQ(Moved(), 3 * Row12());
    const DumpedTable& one = dump.Only();
    EXPECT_EQ(one.RowText(0), " | V(kN) | Mx(kN･m)");
    EXPECT_EQ(one.Flags(0, 0), cell::kDefault | cell::kDiagonal);
    EXPECT_EQ(one.RowText(1), "躯体 | -645.0 | 12.5");
    EXPECT_EQ(one.RowText(2), "合計 | -645.0 | 12.5");
    EXPECT_EQ(one.widths[1], one.widths[2]);
    EXPECT_GE(one.widths[1], Width("888.888") + Mm(2.0));
    // Two labels.
    EXPECT_EQ(summary({{0, -645.0, "躯体"}, {0, -120.2, "上載土"}}, {{0, 12.5, "躯体"}, {0, -30.0, "上載土"}}), 4 * Row12());
    EXPECT_EQ(dump.Only().RowText(3), "合計 | -765.2 | -17.5");
}

}  // namespace
}  // namespace report_test
