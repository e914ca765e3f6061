// The force sum of a case: its caption, the elements with their totals, ΣM and, at the footing
// bottom in the step direction, ΣM' about the footing centre worked by hand from the printed sums.

#include "pier/report/forces/column_base_results.h"
#include "pier/report/forces/forces_test.h"

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/model/text/text_format.h"
#include "common/report/text/report_text.h"
#include "pier/calc/stability/stability_forces.h"
#include "pier/model/stability/safety_results.h"
#include "platform/core/archive.h"

#include <cmath>

namespace report_test {
namespace {

using report_fixtures::Fixture;
using graphics::DrawingSurface;
using graphics::Point;

class CaseForceSumTableTest : public ForcesTest {
protected:
    int Sum(int direction, int index, int footing) {
        return Draw([&](DrawingSurface* s, Point& p) { return forces.sums.PrintCaseForceSumTable(s, p, direction, index, footing); });
    }
    // The first result of the direction with the inertia direction and buoyancy; -1 when none.
    int FindResult(int direction, int inertia, int buoyancy) {
        for (int i = 0; i < Model().GetSafetyResultCount(direction); ++i) {
            const pier::CTarvoSafetyBase* r = Model().FindSafetyResult(direction, i);
            if (r->GetInertiaDirection() == inertia && r->GetBuoyancy() == buoyancy) return i;
        }
        return -1;
    }
    static double Value(const std::string& text) { return std::stod(text); }
};

TEST_F(CaseForceSumTableTest, TheCaptionNamesTheInertiaOnlyWhenThereIsOne) {
    Open(Fixture::DirectSi4);
    Sum(0, 0, 1);
    EXPECT_EQ(dump.Lines()[0].text, "(1)常時 (浮力無視)");
    Sum(0, 1, 1);
    EXPECT_EQ(dump.Lines()[0].text, "(2)" + Model().GetCalcCase(0, 1)->m_strName + " (慣性力:←左) (浮力無視)");
    const int buoyant = FindResult(0, 1, 1);
    ASSERT_GE(buoyant, 0);
    Sum(0, buoyant, 1);
    EXPECT_TRUE(dump.Lines()[0].text.ends_with(" (慣性力:←左) (浮力考慮)")) << dump.Lines()[0].text;
    EXPECT_TRUE(dump.Lines()[0].text.starts_with(report::FormatText("(%d)", buoyant + 1)));
}

// Bridge axis, the step direction (the toe at the start side, step sign +1), case 1 of the SI pier:
// the table adds the elements; ΣM = ΣMx + ΣMy, ΣM' = ΣM + ΣV·B/2 with B = 8.0.
TEST_F(CaseForceSumTableTest, TheStepDirectionPrintsTheMomentAboutTheFootingCentre) {
    Open(Fixture::DirectSi4);
    const pier::CTarvoSafetyBase* result = Model().FindSafetyResult(0, 1);
    const int elements = static_cast<int>(result->GetElementCount(false));
    const int table = (elements + 2) * Row15();
    EXPECT_EQ(Sum(0, 1, 1), table + 3 * L() + L() + 4 * L());
    EXPECT_EQ(Moved(), table + 8 * L());
    const DumpedTable& t = dump.Tables()[0];
    EXPECT_EQ(t.heights[0], Row15());
    EXPECT_EQ(t.RowText(0), "項　目 | V(kN) | H(kN) | Mx(kN･m) | My(kN･m)");
    EXPECT_EQ(t.Text(1, 0), "躯体");
    EXPECT_EQ(t.widths[1], t.widths[4]);
    EXPECT_GE(t.widths[0], Width("段差土圧(滑動/転倒用)") + Mm(2.0));  // the widest kind name
    // The totals row adds the rows.
    for (int c = 1; c <= 4; ++c) {
        double sum = 0.0;
        for (int r = 1; r <= elements; ++r)
            if (t.Text(r, c) != "-") sum += Value(t.Text(r, c));
        EXPECT_NEAR(Value(t.Text(elements + 1, c)), sum, 0.051) << c;
    }
    const double sumV = Value(t.Text(elements + 1, 1));
    const double sumMx = Value(t.Text(elements + 1, 3));
    const double sumMy = Value(t.Text(elements + 1, 4));
    ASSERT_GE(sumMy, 0.0);
    EXPECT_EQ(dump.Lines()[1].text, "・合計ﾓｰﾒﾝﾄ(ΣM = ΣMx + ΣMy)");
    const DumpedTable& m = dump.Tables()[1];
    EXPECT_EQ(m.RowText(0), "ΣM | = | " + t.Text(elements + 1, 3) + " | + | " + t.Text(elements + 1, 4) + " | = | " +
                                FormatNumber("%.1f", sumMx + sumMy) + " | kN･m");
    EXPECT_EQ(m.Flags(0, 0), 0x11);
    EXPECT_EQ(m.Flags(0, 6), 0x14);
    EXPECT_EQ(m.widths[1], m.widths[5]);
    // ΣM' by hand, and as the stability calculation stored it.
    const double sumM = sumMx + sumMy;
    const double byHand = sumM + sumV * 8.0 / 2.0;
    EXPECT_NEAR(byHand, result->m_dSumMDash, 0.051);
    EXPECT_EQ(dump.Lines()[2].text, "・底版中心位置のﾓｰﾒﾝﾄ(ΣM'=ΣM + ΣV･B/2)");
    EXPECT_EQ(dump.Tables()[2].RowText(0), "ΣM' | = | " + FormatNumber("%.1f", sumM) + " | + | " + t.Text(elements + 1, 1) +
                                               " | @MM[][*] | 8.000 | / 2");
    EXPECT_EQ(dump.Tables()[3].RowText(0), " | = | " + FormatNumber("%.1f", result->m_dSumMDash) + " | kN･m");
    EXPECT_NEAR(Value(dump.Tables()[3].Text(0, 2)), byHand, 0.051);
    EXPECT_EQ(dump.Tables()[3].widths[0], dump.Tables()[2].widths[0]);
}

// With the footing stepping towards the end side the step sign is -1: ΣM' = ΣM - ΣV·B/2.
TEST_F(CaseForceSumTableTest, AFootingSteppingTowardsTheEndTakesHalfTheWidthAway) {
    Open(Fixture::DirectGravity2);
    pier::CTarvoBodyOption body;
    Model().GetBodyOption(body);
    body.m_nStepPosition = 2;
    Model().SetBodyOption(body);
    ASSERT_NE(pier::calc::CalcStability(Model()), 0);
    ASSERT_EQ(Model().GetStepSign(0), -1.0);
    const pier::CTarvoSafetyBase* result = Model().FindSafetyResult(0, 0);
    Sum(0, 0, 1);
    const DumpedTable& t = dump.Tables()[0];
    const int last = t.rows - 1;
    const double sumV = Value(t.Text(last, 1));
    const double sumM = Value(t.Text(last, 3)) + Value(t.Text(last, 4));
    const double byHand = sumM - sumV * 8.0 / 2.0;
    EXPECT_NEAR(byHand, result->m_dSumMDash, 0.0051);
    EXPECT_EQ(dump.Tables()[2].Text(0, 3), "-");
    EXPECT_NEAR(Value(dump.Tables()[3].Text(0, 2)), byHand, 0.0051);
}

// Across the bridge axis, the case "←→" to the right: the horizontal forces act the other way, ΣMy
// is negative and written "-" with its absolute value; no ΣM' rows across the step.
TEST_F(CaseForceSumTableTest, ANegativeSumOfMyIsWrittenWithAMinusAndNoCentreMomentAcrossTheStep) {
    Open(Fixture::DirectSi4);
    const int right = FindResult(1, 2, 0);
    ASSERT_GE(right, 0);
    const pier::CTarvoSafetyBase* result = Model().FindSafetyResult(1, right);
    const int table = (static_cast<int>(result->GetElementCount(false)) + 2) * Row15();
    EXPECT_EQ(Sum(1, right, 1), table + 4 * L());
    EXPECT_TRUE(dump.Lines()[0].text.ends_with(" (慣性力:右→) (浮力無視)"));
    const DumpedTable& t = dump.Tables()[0];
    const int last = t.rows - 1;
    const double sumMy = Value(t.Text(last, 4));
    ASSERT_LT(sumMy, 0.0);
    const DumpedTable& m = dump.Tables()[1];
    EXPECT_EQ(m.Text(0, 3), "-");
    EXPECT_EQ(m.Text(0, 4), FormatNumber("%.1f", -sumMy));
    EXPECT_EQ(m.Text(0, 6), FormatNumber("%.1f", Value(t.Text(last, 3)) + sumMy));
    EXPECT_EQ(dump.Tables().size(), 2u);
    EXPECT_EQ(dump.Lines().size(), 2u);
    // The body stands on the footing's centre line across the step: its Mx, a negated zero in the
    // stability forces, prints without a sign.
    ASSERT_EQ(t.Text(1, 0), "躯体");
    ASSERT_TRUE(std::signbit(result->FindElement(ForceKind::Body)->m_dMx));
    EXPECT_EQ(t.Text(1, 3), "0.0");
}

TEST_F(CaseForceSumTableTest, AtTheColumnBaseThereIsNoCentreMomentAndAMissingCaseIsAnError) {
    Open(Fixture::DirectSi4);
    // The fixture holds the column's level-1 check: without its sections there are no column
    // results yet.
    Model().GetColumnInfo().ClearSections();
    EXPECT_EQ(Sum(0, 0, 0), -1);
    AddColumnBaseResults(Model());
    const int height = Sum(0, 0, 0);
    ASSERT_GT(height, 0);
    EXPECT_EQ(height, dump.Tables()[0].Height() + 4 * L());
    EXPECT_EQ(dump.Tables().size(), 2u);
    EXPECT_EQ(dump.Lines()[0].text, "(1)常時 (浮力無視)");
    EXPECT_EQ(Sum(0, 99, 1), -1);
    EXPECT_EQ(Sum(0, -1, 1), -1);
    EXPECT_TRUE(bench.surface.DrawingCalls().empty());
}

// The model's own accessor would append a new result for the index just past the last one: the
// tables ask through the const lookup, so the document stays as it was.
TEST_F(CaseForceSumTableTest, AskingForTheCaseAfterTheLastAddsNoResult) {
    Open(Fixture::PileGravity4);
    platform::Archive before;
    bench.document.Serialize(before);
    for (int d = 0; d < 2; ++d) {
        const int count = Model().GetSafetyResultCount(d);
        EXPECT_EQ(Sum(d, count, 1), -1);
        EXPECT_EQ(Draw([&](DrawingSurface* s, Point& p) { return forces.anyloads.PrintCaseAnyloadTotalsTable(s, p, d, count, 0, 0, 1); }),
                  -1);
        EXPECT_EQ(Model().GetSafetyResultCount(d), count);
        EXPECT_EQ(Model().FindSafetyResult(d, count), nullptr);
    }
    platform::Archive after;
    bench.document.Serialize(after);
    EXPECT_TRUE(after.Bytes() == before.Bytes());
}

}  // namespace
}  // namespace report_test
