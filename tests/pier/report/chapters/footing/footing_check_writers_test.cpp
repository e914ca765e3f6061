// The writers of the footing chapters on the fixtures: every block measures what it draws, the
// count of force items by kind, the lever-arm line and the totals of a case worked by hand, a
// failing totals table passed on, the plan shrunk to the room left, and the print states.

#include "pier/report/support/report_bench.h"
#include "pier/report/support/table_dump.h"

#include "common/model/forces/force_list.h"
#include "common/rc/positions/rc_position.h"
#include "common/report/layout/report_page.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing/footing_check_sections.h"
#include "pier/report/chapters/footing/footing_force_items.h"
#include "pier/report/chapters/footing/footing_print_states.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace footing_check_writers_test {

using report_fixtures::Fixture;
using report_test::ReportBench;
using graphics::DrawingSurface;

class FootingWriters : public testing::TestWithParam<Fixture> {
protected:
    void SetUp() override { bench.Open(GetParam()); }
    std::vector<std::string> DrawnTexts(const std::function<int(DrawingSurface*)>& draw) {
        bench.surface.Clear();
        EXPECT_GT(draw(&bench.surface), 0);
        std::vector<std::string> texts;
        for (const auto& call : bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText))
            texts.push_back(call.text);
        return texts;
    }
    ReportBench bench;
    pier::FootingCheckSections sections{bench.context};
    pier::FootingForceItems forces{bench.context};
};

TEST_P(FootingWriters, EveryBlockMeasuresWhatItDraws) {
    const int top = bench.context.Page().TopOfPage();
    const auto contract = [&](const report_test::SectionWriter& writer, const std::string& what) {
        report_test::ExpectSectionContract(bench, writer, what);
    };
    for (int first = 0; first < 2; ++first) {
        contract([&](DrawingSurface* s, int y) { return sections.PrintFootingDesignConditions(s, y, 6, 1, first, 1); },
                 "design conditions");
        for (int kind = 0; kind < 2; ++kind) {
            contract([&](DrawingSurface* s, int y) { return sections.PrintFootingCheckHeading(s, y, 6, 2, 1, kind, 1, 0, 1); },
                     "heading");
            contract([&](DrawingSurface* s, int y) {
                         return sections.PrintFootingStressResults(s, y, 6, 2, 1, 3, kind, 1, 1, 0, first, 1);
                     },
                     "stress results");
            for (int c = 0; c < 2; ++c)
                contract([&](DrawingSurface* s, int y) {
                             return forces.PrintFootingForceTotals(s, y, 1, kind, 1, 0, 0, c, first);
                         },
                         "totals");
        }
        contract([&](DrawingSurface* s, int y) { return sections.PrintFootingBendingResultTable(s, y, 0, 1, 0, 0, 1, first); },
                 "bending table");
        contract([&](DrawingSurface* s, int y) { return sections.PrintFootingShearResultTable(s, y, 0, 1, 0, 0, 1, first); },
                 "shear table");
        for (int side = 0; side < 2; ++side)
            for (int item = 0; item < pier::FootingCheckSections::kWriteUpItems; ++item)
                if (sections.PrintFootingShearWriteUpItem(nullptr, 0, 0, side, 0, item, first) > 0)
                    contract([&](DrawingSurface* s, int y) {
                                 return sections.PrintFootingShearWriteUpItem(s, y, 0, side, 0, item, first);
                             },
                             "shear write-up item " + std::to_string(item));
        const int cases = bench.document.GetModel().GetSafetyResultCount(0);
        for (int firstCase = 0; firstCase < cases; ++firstCase)
            contract([&](DrawingSurface* s, int y) {
                         return forces.PrintStepEarthPressureForces(s, y, 1, 0, 1, 0, 0, firstCase, cases - 1, first);
                     },
                     "step earth pressure");
        const int loads = forces.GetAnyloadRowCount(0, 1, 0, 0, 1);
        ASSERT_GT(loads, 0);
        for (int firstRow = 0; firstRow < loads; ++firstRow)
            contract([&](DrawingSurface* s, int y) {
                         return forces.PrintFootingAnyloadForces(s, y, 1, 0, 1, 0, 0, firstRow, loads - 1, 1, first);
                     },
                     "arbitrary loads");
    }
    contract([&](DrawingSurface* s, int y) { return sections.PrintFootingCheckSectionFigure(s, y); }, "plan");
    (void)top;
}

TEST_P(FootingWriters, PlanShrinksToTheRoomLeft) {
    const report::ReportPage& page = bench.context.Page();
    const int top = page.TopOfPage();
    EXPECT_EQ(sections.PrintFootingCheckSectionFigure(nullptr, top), bench.Mm(3.0) + bench.Mm(100.0));
    // 50 mm left below y: the box takes the 47 mm below its 3 mm gap.
    const int y = page.GetPageHeight() - bench.Mm(50.0);
    EXPECT_EQ(sections.PrintFootingCheckSectionFigure(nullptr, y), page.GetRoomBelow(y));
}

TEST_P(FootingWriters, MissingPositionOrCaseFails) {
    EXPECT_EQ(sections.PrintFootingStressResults(nullptr, 0, 6, 2, 1, 1, 0, 0, 0, 99, true, 1), -1);
    EXPECT_EQ(sections.PrintFootingBendingResultTable(nullptr, 0, 0, 0, 99, 0, 0, true), -1);
    EXPECT_EQ(sections.NextResultRun(0, 0, 0, 0, 99, 0, true).kind, pier::RowRun::Kind::Error);
    // The totals of a case the position does not have: the table's failure is passed on, not
    // counted as four lines less one unit.
    EXPECT_EQ(forces.PrintFootingForceTotals(nullptr, 0, 1, 0, 0, 0, 0, 99, false), -1);
    EXPECT_EQ(forces.PrintFootingForceTotals(&bench.surface, 0, 1, 0, 0, 0, 0, 99, false), -1);
}

TEST_P(FootingWriters, CaseColumnsRunToTheEndWithAtLeastOnePerLine) {
    const int cases = static_cast<int>(pier::calc::GetFootingCheckPosition(bench.document.GetModel(), 0, 0, 1, 0, 1)
                                           ->GetResultCount());
    ASSERT_GT(cases, 0);
    int first = 0, runs = 0;
    const int y = bench.context.Page().TopOfPage();
    for (;;) {
        const pier::RowRun run = sections.NextResultRun(0, y, 0, 1, 0, first, true);
        if (run.kind == pier::RowRun::Kind::Done) break;
        ASSERT_EQ(run.kind, pier::RowRun::Kind::Run);
        EXPECT_GE(run.last, run.first);
        EXPECT_LE(run.last - run.first + 1, sections.BendingColumnsPerLine());
        first = run.last + 1;
        ASSERT_LT(++runs, 100);
    }
    EXPECT_EQ(first, cases);
    // At the foot of the page not even one column fits: a new page.
    const int foot = bench.context.Page().GetPageHeight() - bench.Mm(5.0);
    EXPECT_EQ(sections.NextResultRun(0, foot, 0, 1, 0, 0, false).kind, pier::RowRun::Kind::PageFull);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FootingWriters, testing::Values(Fixture::DirectSi4, Fixture::PileSi4));

// Force kinds of the fixtures' positions: section A-A holds body, buoyancy and ground (pile)
// reactions; B-B also the step earth pressure and an arbitrary load; no surcharge soil anywhere.
// The width the stresses of A-A's lower bars were computed on is the one printed: "柱幅＋2･有効高"
// following the bars, 3000 + 2·min(1500, 1400) = 5800 mm (never the footing's 6000). By hand, with
// D25 at 125 mm over that width (46 bars, As = 46 × 506.7 = 23308.2 mm², d = 1400):
// p = 23308.2 / (5800 × 1400) = 0.287 %, and the minimum-bar rows Ac = 5.8 × 1.5 = 8.7000 m²,
// Zc = 5.8 × 1.5²/6 = 2.1750 m³.
TEST(FootingWidthPrinted, TheLowerBarsEffectiveWidthStandsInTheSectionData) {
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::PileSi4}) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        ReportBench bench;
        bench.Open(fixture);
        pier::FootingCheckSections sections{bench.context};
        report_test::TableDump dump;
        sections.SetObserver(&dump);
        ASSERT_GT(sections.PrintFootingStressResults(&bench.surface, bench.Mm(2.0), 6, 2, 2, 3, 0, 0, 1, 0, true, 1), 0);
        const report_test::DumpedTable* dims = nullptr;
        for (const auto& t : dump.Tables())
            if (t.columns == 5 && t.Text(0, 0) == "部材高") dims = &t;
        ASSERT_NE(dims, nullptr) << dump.Text();
        EXPECT_EQ(dims->Text(0, 3), "1500.0");
        EXPECT_EQ(dims->Text(1, 0), "部材幅");
        EXPECT_EQ(dims->Text(1, 3), "5800.0");
        EXPECT_EQ(dims->Text(2, 3), "1400.0");
        EXPECT_EQ(dims->Text(3, 3), "0.287");
        EXPECT_NEAR(23308.2 / (5800.0 * 1400.0) * 100.0, 0.287, 0.0005);
        EXPECT_EQ(dims->Text(4, 3), "23308.2");
        bench.surface.Clear();
        ASSERT_GT(sections.PrintFootingBendingResultTable(&bench.surface, bench.Mm(2.0), 0, 1, 0, 0, 0, true), 0);
        std::vector<std::string> drawn;
        for (const auto& call : bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText))
            drawn.push_back(call.text);
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), "8.7000"), drawn.end());
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), "2.1750"), drawn.end());
    }
}

TEST(FootingForceItemCount, ByKindAndFoundation) {
    struct Case {
        Fixture fixture;
        int section, forceKind, level1, expected;
    };
    const Case cases[] = {
        {Fixture::DirectSi4, 0, 0, 1, 5},   {Fixture::DirectSi4, 0, 1, 1, 0},   {Fixture::DirectSi4, 0, 2, 1, 22},
        {Fixture::DirectSi4, 0, 0, 0, 5},  {Fixture::DirectSi4, 0, 3, 1, 0},   {Fixture::DirectSi4, 1, 3, 1, 1},
        {Fixture::DirectSi4, 0, 5, 1, 0},   {Fixture::DirectSi4, 1, 5, 1, 1},   {Fixture::DirectSi4, 0, 6, 1, 1},
        {Fixture::DirectSi4, 0, 7, 1, 0},   {Fixture::DirectSi4, 0, -1, 1, 0},  {Fixture::PileSi4, 0, 4, 1, 1},
        {Fixture::PileSi4, 0, 2, 1, 22},    {Fixture::PileSi4, 0, 6, 1, 1},
    };
    for (const Case& c : cases) {
        ReportBench bench;
        bench.Open(c.fixture);
        pier::FootingForceItems forces(bench.context);
        EXPECT_EQ(forces.GetFootingForceItemCount(0, c.section, 0, 0, c.forceKind, c.level1), c.expected)
            << "section " << c.section << " kind " << c.forceKind << " level1 " << c.level1;
    }
}

TEST(FootingForceItemCount, GroundReactionOfADirectFoundation) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::FootingForceItems forces(bench.context);
    const int considered = bench.document.GetModel().ConsidersGroundReaction() != 0 ? 1 : 0;
    EXPECT_EQ(forces.GetFootingForceItemCount(0, 0, 0, 0, 4, 1), considered);
    // Level 2 of a direct foundation: ten items per case whenever the ground reaction acts.
    const bool groundAtLevel2 = pier::calc::PositionHasLoadKind(bench.document.GetModel(), 0, 0, 0, 0, 0, 14) != 0;
    EXPECT_EQ(forces.GetFootingForceItemCount(0, 0, 0, 0, 4, 0), groundAtLevel2 ? 10 : 0);
}

// Worked by hand: a part of V = 250.0 kN whose length beyond the section is 2.4686 m has its centroid
// at X = 2.4686 / 2 = 1.2343 → 1.234 m (3 decimals), so Mx = 250.0 × 1.234 = 308.5 kN･m.
TEST(FootingLeverArm, LineOfAPartWorkedByHand) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::FootingForceItems forces(bench.context);
    const double lever = pier::FootingForceItems::UniformPartLever(2.4686);
    EXPECT_DOUBLE_EQ(lever, 1.234);
    CForceList part;
    part.m_dV = 250.0;
    part.m_dMx = 250.0 * lever;
    bench.surface.Clear();
    const graphics::Point at = bench.Start();
    EXPECT_EQ(forces.PrintLeverArmMomentLine(nullptr, at, part, lever), bench.Pitch());
    EXPECT_EQ(forces.PrintLeverArmMomentLine(&bench.surface, at, part, lever), bench.Pitch());
    std::vector<std::string> texts;
    for (const auto& call : bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) texts.push_back(call.text);
    const std::vector<std::string> expected = {"Mx", "=", "V ･ X", "=", "250.0", "1.234", "=", "308.5", "kN･m"};
    std::size_t k = 0;
    for (const std::string& t : texts)
        if (k < expected.size() && t == expected[k]) ++k;
    EXPECT_EQ(k, expected.size()) << testing::PrintToString(texts);
}

// Worked by hand from the case's force elements (section A-A, upper bars, case 1 of the direct
// fixture; the ground reaction under the earth pressure of soil H = 3.0 standing on Ho = 1.0):
// S = 477.8 − 2806.8 = −2329.0 kN, M = 673.8 − 4232.7 = −3558.9 kN･m.
TEST(FootingTotals, CaseTotalsAddTheElements) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::FootingForceItems forces(bench.context);
    bench.surface.Clear();
    graphics::Point at = bench.Start();
    ASSERT_GT(forces.PrintCaseForceTotalsTable(&bench.surface, at, 0, 0, 0, 0, 0), 0);
    std::vector<std::string> texts;
    for (const auto& call : bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) texts.push_back(call.text);
    const auto total = std::find(texts.begin(), texts.end(), "合　計");
    ASSERT_NE(total, texts.end());
    ASSERT_GE(texts.end() - total, 3);
    EXPECT_EQ(*(total + 1), "-2329.0");
    EXPECT_EQ(*(total + 2), "-3558.9");
    EXPECT_EQ(texts.front(), "[1ｹｰｽ]常時 (浮力無視)");
}

// Section B-B of the direct fixture carries one arbitrary load in its ordinary case: V = 12.0 kN at
// X = 0.5 m beyond the section, Mx = 12.0 × 0.5 = 6.0 kN･m; a case with one load has no "合計".
TEST(FootingAnyloads, OneLoadPerCaseHasNoSumRow) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::FootingForceItems forces(bench.context);
    const int rows = forces.GetAnyloadRowCount(0, 1, 0, 0, 1);
    ASSERT_EQ(rows, 1);
    bench.surface.Clear();
    graphics::Point at = bench.Start();
    ASSERT_GT(forces.PrintAnyloadForceTable(&bench.surface, at, 0, 1, 0, 0, 0, rows - 1, 1), 0);
    std::vector<std::string> texts;
    for (const auto& call : bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) texts.push_back(call.text);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "合計"), 0);
    const auto v = std::find(texts.begin(), texts.end(), "12.0");
    ASSERT_NE(v, texts.end());
    EXPECT_NE(std::find(v, texts.end(), "0.500"), texts.end());
    EXPECT_NE(std::find(v, texts.end(), "6.0"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1"), texts.end());  // the case number
    // Past the last row the list is done; a missing position is an error.
    EXPECT_EQ(forces.NextAnyloadRun(0, 0, 1, 0, 0, rows, 1, true).kind, pier::RowRun::Kind::Done);
    EXPECT_EQ(forces.NextAnyloadRun(0, 0, 1, 0, 99, 0, 1, true).kind, pier::RowRun::Kind::Error);
}

// The shear write-up by the diagonal bars: without bars of area Aw > 0 only items 0 to 7 can
// print (the capacity items 8 to 11 give 0); with them all four capacity items print. Item 0 always
// prints; numbers beyond 11 give 0.
TEST_P(FootingWriters, ShearWriteUpItemsFollowTheBars) {
    pier::CTarvoPCalc& model = bench.document.GetModel();
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            if (pier::calc::GetFootingCheckPosition(model, 1, section, side, 0, 1) == nullptr) continue;
            const bool capacity = sections.HasFootingShearRebarCapacity(section, side, 0);
            EXPECT_GT(sections.PrintFootingShearWriteUpItem(nullptr, 0, section, side, 0, 0, false), 0);
            for (int item = 8; item < 12; ++item) {
                const int h = sections.PrintFootingShearWriteUpItem(nullptr, 0, section, side, 0, item, false);
                if (capacity)
                    EXPECT_GT(h, 0) << section << side << item;
                else
                    EXPECT_EQ(h, 0) << section << side << item;
            }
            EXPECT_EQ(sections.PrintFootingShearWriteUpItem(nullptr, 0, section, side, 0, 12, false), 0);
            // The shear with the varying effective height only without the shear-span correction.
            const bool span = sections.ShearSpanCorrection(side);
            EXPECT_EQ(sections.PrintFootingShearWriteUpItem(nullptr, 0, section, side, 0, 1, false) > 0, !span);
        }
    EXPECT_EQ(sections.PrintFootingShearWriteUpItem(nullptr, 0, 0, 0, 99, 0, false), 0);
    EXPECT_EQ(sections.PrintFootingShearResultTable(nullptr, 0, 0, 0, 99, 0, 0, true), -1);
}

// The step earth pressure Pv spread over the overhang e = X + b from the column face, 2Pv/e there and
// nothing at the edge: the part beyond the section (length b) takes q1 = 2Pv/e, q2 = q1·(e − b)/e,
// S = (q1 + q2)/2·b at Lx = (q2 + 2q1)/(q1 + q2)·b/3, M = S·Lx. Checked on case 1 of section B-B,
// from the printed values (each rounded to 0.1 kN or 1 mm).
TEST(FootingStepEarth, PartBeyondTheSectionWorkedByHand) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::FootingForceItems forces(bench.context);
    bench.surface.Clear();
    ASSERT_GT(forces.PrintStepEarthPressureForces(&bench.surface, 0, 1, 0, 1, 0, 0, 0, 0, true), 0);
    std::vector<std::string> texts;
    for (const auto& call : bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) texts.push_back(call.text);
    const auto after = [&](const std::string& label, int k) {
        const auto at = std::find(texts.begin(), texts.end(), label);
        EXPECT_NE(at, texts.end()) << label;
        return at != texts.end() && texts.end() - at > k ? std::stod(*(at + k)) : 0.0;
    };
    // Symbols: "X", ":", caption, value; the case row follows the table's head row.
    const double x = after("柱付け根から計算位置までの距離", 1);
    const double b = after("鉛直土圧の作用幅", 1);
    // The row: case number, name ("常時"), then the six values.
    const auto name = std::find(texts.begin(), texts.end(), "常時");
    ASSERT_NE(name, texts.end());
    ASSERT_EQ(*(name - 1), "1");
    ASSERT_GE(texts.end() - name, 7);
    const auto row = name - 1;
    const double pv = std::stod(*(row + 2)), q1 = std::stod(*(row + 3)), q2 = std::stod(*(row + 4));
    const double lx = std::stod(*(row + 5)), s = std::stod(*(row + 6)), m = std::stod(*(row + 7));
    const double e = x + b;
    ASSERT_GT(e, 0.0);
    EXPECT_NEAR(q1, 2.0 * pv / e, 0.1);
    EXPECT_NEAR(q2, q1 * (e - b) / e, 0.1);
    EXPECT_NEAR(s, (q1 + q2) / 2.0 * b, 0.2);
    EXPECT_NEAR(lx, (q2 + 2.0 * q1) / (q1 + q2) * b / 3.0, 0.002);
    EXPECT_NEAR(m, s * lx, 0.2);
    // Section A-A does not carry the step's pressure: its cases print "-".
    bench.surface.Clear();
    graphics::Point at = bench.Start();
    ASSERT_GT(forces.PrintStepEarthPressureTable(&bench.surface, at, 0, 0, 0, 1.0), 0);
    int dashes = 0;
    for (const auto& call : bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) dashes += call.text == "-";
    EXPECT_EQ(dashes, 6);
}

TEST(FootingPrintStates, ByPrintSettingAndOutputMode) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::CVelquinDoc& doc = bench.document;
    CRcPosition* bending = pier::calc::GetFootingCheckPosition(doc.GetModel(), 0, 0, 0, 0, 1);
    ASSERT_NE(bending, nullptr);
    struct Case {
        int printMode, outputMode, state;
    };
    for (const Case c : {Case{2, 0, 2}, Case{1, 0, 1}, Case{0, 0, 0}, Case{1, 2, 2}, Case{0, 2, 2}}) {
        bending->m_nPrintMode = c.printMode;
        doc.SetOutputMode(c.outputMode);
        EXPECT_EQ(pier::GetCheckPrintState(doc, 0, 0, 0, 0, 1), c.state) << c.printMode << "/" << c.outputMode;
    }
    doc.SetOutputMode(0);
    EXPECT_EQ(pier::GetCheckPrintState(doc, 0, 0, 0, 99, 1), 0);

    // A-A upper off: the first printed list of bending is A-A lower.
    bending->m_nPrintMode = 0;
    EXPECT_EQ(pier::IsAnyCheckPositionPrintable(doc, 0, 0, 0, 1), 0);
    EXPECT_EQ(pier::IsFirstPrintableCheck(doc, 0, 0, 1, 1), 1);
    EXPECT_EQ(pier::IsFirstPrintableCheck(doc, 0, 1, 0, 1), 0);
    EXPECT_EQ(pier::IsFirstPrintableCheck(doc, 0, -1, -1, 1), 0);
    EXPECT_EQ(pier::IsAnyFootingCheckPrintable(doc, 0, 1), 1);
    // A position that is not computed never prints, even in the pane.
    bending->m_nPrintMode = 2;
    bending->SetEnabled(0, 0);
    doc.SetOutputMode(2);
    EXPECT_EQ(pier::GetCheckPrintState(doc, 0, 0, 0, 0, 1), 0);
    EXPECT_EQ(pier::IsFirstPrintablePosition(doc, 0, 0, 0, 1, 1), 1);
}

}  // namespace footing_check_writers_test
