// The step-back earth pressure of a level-2 footing check position on the direct SI fixture, whose
// section B-B (the step's toe side) carries the pressure of every level-2 case: the cases are the
// position's level-2 cases, named "地震時(ﾀｲﾌﾟⅠ|Ⅱ)" by their seismic motion in a column that widens
// to the name; the part beyond the section worked by hand; a section without the pressure dashed;
// measured height = drawn height; runs over the room of a page; the block in the chapter.

#include "pier/report/chapters/steps/step_chapter_run.h"
#include "pier/report/support/table_dump.h"

#include "common/rc/positions/rc_position.h"
#include "common/report/layout/report_page.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing/footing_force_items.h"
#include "pier/report/chapters/footing_level2/footing_level2_chapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace footing_level2_step_earth_test {

using graphics::DrawingSurface;
using pier::RowRun;
using report_fixtures::Fixture;
using report_test::ReportBench;
using report_test::TableDump;

constexpr int kLevel2 = 0;
constexpr int kShear = 1, kSectionB = 1, kSectionA = 0, kUpper = 0;

class Level2StepEarth : public testing::Test {
protected:
    void SetUp() override {
        bench.Open(Fixture::DirectSi4);
        forces.SetObserver(&dump);
    }
    pier::CTarvoPCalc& Model() { return bench.document.GetModel(); }
    int Cases(int kind, int section) {
        return pier::calc::GetEqCheckPositionCaseCount(Model(), kind, section, kUpper, 0);
    }
    // The block of shear position 0 of B-B (upper bars), cases first..last, drawn at the top of a page.
    int Draw(int first, int last, int section = kSectionB) {
        dump.Clear();
        bench.surface.Clear();
        return forces.PrintStepEarthPressureForces(&bench.surface, bench.context.Page().TopOfPage(), 3, kShear,
                                                   section, kUpper, 0, first, last, true, kLevel2);
    }
    const report_test::DumpedTable& CaseTable() const { return dump.Tables().back(); }

    ReportBench bench;
    TableDump dump;
    pier::FootingForceItems forces{bench.context};
};

// Case 1 and 3 are taken as type II: the rows name each case by its own motion, in the position's
// case order, and the name column is as wide as the wider of 25 mm and the widest name, plus 2 mm.
TEST_F(Level2StepEarth, CasesAreThePositionsLevel2CasesNamedByTheirMotion) {
    const int cases = Cases(kShear, kSectionB);
    ASSERT_EQ(cases, 4);
    for (int c : {1, 3}) Model().GetEqCaseRoot().GetCase(0, c)->m_nGroundMotion = 1;
    ASSERT_GT(Draw(0, cases - 1), 0);
    ASSERT_TRUE(dump.Contains("(3)段差背面土圧による作用力"));
    const auto& table = CaseTable();
    ASSERT_EQ(table.rows, cases + 1);
    ASSERT_EQ(table.columns, 8);
    EXPECT_EQ(table.Text(0, 1), "計算ｹｰｽ名");
    const char* names[] = {"地震時(ﾀｲﾌﾟⅠ)", "地震時(ﾀｲﾌﾟⅡ)", "地震時(ﾀｲﾌﾟⅠ)", "地震時(ﾀｲﾌﾟⅡ)"};
    for (int c = 0; c < cases; ++c) {
        EXPECT_EQ(table.Text(c + 1, 0), std::to_string(c + 1));
        EXPECT_EQ(table.Text(c + 1, 1), names[c]) << "case " << c;
        EXPECT_NE(table.Text(c + 1, 2), "-") << "every case of B-B carries the pressure";
    }
    const int widest = std::max(bench.surface.MeasureWidth("地震時(ﾀｲﾌﾟⅠ)"), bench.surface.MeasureWidth("地震時(ﾀｲﾌﾟⅡ)"));
    EXPECT_EQ(table.widths[1], std::max(bench.Mm(25.0), widest) + bench.Mm(2.0));

    // The names are never cut: a larger type widens the column past the 25 mm floor.
    bench.surface.SetFont([&] {
        graphics::Font big = bench.surface.GetFont();
        big.height = big.height * 3 / 2;
        return big;
    }());
    ASSERT_GT(bench.surface.MeasureWidth("地震時(ﾀｲﾌﾟⅡ)"), bench.Mm(25.0));
    graphics::Point at = bench.Start();
    dump.Clear();
    ASSERT_GT(forces.PrintStepEarthPressureTable(&bench.surface, at, kSectionB, 0, cases - 1, 1.75, kLevel2), 0);
    EXPECT_EQ(CaseTable().Text(2, 1), "地震時(ﾀｲﾌﾟⅡ)");
    EXPECT_EQ(CaseTable().widths[1], bench.surface.MeasureWidth("地震時(ﾀｲﾌﾟⅡ)") + bench.Mm(2.0));
}

// The fixture's level-2 case 1 (type I) holds Pv = 38.4 kN of step earth pressure behind the step,
// from type I's own coefficient of the level-2 data, K_A = 0.544 (stored), γ 18, c 5, δ 15°, the
// soil standing H = 3.0 on Ho = 1.0, over the footing width 6: z0 = 2c/(γ√K) = 10/(18·0.73756)
// = 0.753, p(3.0) = 0.544·18·3 − 2·0.73756·5 = 22.00, P = 22.00·(3.0 − 0.753)/2 = 24.72,
// Pv = 24.72·sin 15°·6 = 38.39 → 38.4. It is spread linearly over the overhang e = 3.000 m from
// q0 = 2·Pv/e = 25.6 kN/m at the column face to 0 at the footing's edge. A section X from the column
// face leaves the part b = e − X beyond it:
//   q1 = 25.6 (at the column face), q2 = q0·X/e (at the section), S = (q1 + q2)/2·b,
//   Lx = (q2 + 2·q1)/(q1 + q2)·b/3, M = S·Lx, each rounded to 0.1 kN or 1 mm. By hand:
//   - bending position 0 of B-B at the column face: X = 0, b = 3.000: q2 = 0, S = 25.6/2·3 = 38.4,
//     Lx = 51.2/25.6·1 = 2.000, M = 38.4·2.000 = 76.8;
//   - shear position 0 of B-B, 1.750 m from the column centre: X = 0.750, b = 2.250:
//     q2 = 25.6·0.25 = 6.4, S = 32.0/2·2.25 = 36.0, Lx = 57.6/32.0·0.75 = 1.350, M = 36.0·1.350 = 48.6;
//   - the same position moved to 2.500 m (its level-2 list only): X = 1.500, b = 1.500:
//     q2 = 25.6·0.5 = 12.8, S = 38.4/2·1.5 = 28.8, Lx = 64.0/38.4·0.5 = 0.8333 → 0.833,
//     M = 28.8·0.833 = 23.99 → 24.0.
TEST_F(Level2StepEarth, ThePartBeyondTheSectionWorkedByHand) {
    struct Row {
        int kind;
        double moveTo;  // new distance from the column centre, 0: as stored
        const char* x;
        const char* b;
        const char* values;
    };
    const Row rows[] = {{0, 0.0, "0.000", "3.000", "38.4 | 25.6 | 0.0 | 2.000 | 38.4 | 76.8"},
                        {kShear, 0.0, "0.750", "2.250", "38.4 | 25.6 | 6.4 | 1.350 | 36.0 | 48.6"},
                        {kShear, 2.5, "1.500", "1.500", "38.4 | 25.6 | 12.8 | 0.833 | 28.8 | 24.0"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << r.kind << " at " << r.moveTo);
        if (r.moveTo > 0.0) {
            CRcPosition* p = pier::calc::GetFootingCheckPosition(Model(), r.kind, kSectionB, kUpper, 0, kLevel2);
            ASSERT_NE(p, nullptr);
            p->m_dReference += r.moveTo - p->m_dDistance;
            p->m_dDistance = r.moveTo;
        }
        dump.Clear();
        ASSERT_GT(forces.PrintStepEarthPressureForces(&bench.surface, 0, 3, r.kind, kSectionB, kUpper, 0, 0, 0, true,
                                                      kLevel2),
                  0);
        ASSERT_EQ(dump.Tables().size(), 2u);
        EXPECT_EQ(dump.Tables()[0].Text(1, 3), r.x);
        EXPECT_EQ(dump.Tables()[0].Text(2, 3), r.b);
        EXPECT_EQ(CaseTable().RowText(1), std::string("1 | 地震時(ﾀｲﾌﾟⅠ) | ") + r.values);
    }
}

// A-A does not carry the step's pressure: every value of its level-2 cases is "-"; a case the
// direction does not have is a failure.
TEST_F(Level2StepEarth, ASectionWithoutThePressureIsDashedAndAMissingCaseFails) {
    const int cases = Cases(kShear, kSectionA);
    ASSERT_GT(cases, 0);
    graphics::Point at = bench.Start();
    ASSERT_GT(forces.PrintStepEarthPressureTable(&bench.surface, at, kSectionA, 0, cases - 1, 1.75, kLevel2), 0);
    for (int r = 1; r <= cases; ++r)
        for (int c = 2; c < 8; ++c) EXPECT_EQ(CaseTable().Text(r, c), "-") << r << "/" << c;
    EXPECT_EQ(forces.PrintStepEarthPressureForces(nullptr, 0, 3, kShear, kSectionB, kUpper, 0, 0, 99, true, kLevel2), -1);
    EXPECT_EQ(Draw(0, 99), -1);
}

// Every run, from the first case (head) or a later one (table only), on top of a page or below
// other units: measured without a surface it is as tall as drawn, and draws within that height.
TEST_F(Level2StepEarth, MeasuredHeightIsDrawnHeight) {
    const int cases = Cases(kShear, kSectionB);
    for (bool top : {true, false})
        for (int first = 0; first < cases; ++first)
            report_test::ExpectSectionContract(
                bench,
                [&](DrawingSurface* s, int y) {
                    return forces.PrintStepEarthPressureForces(s, y, 3, kShear, kSectionB, kUpper, 0, first, cases - 1,
                                                               top, kLevel2);
                },
                "level-2 step earth pressure from case " + std::to_string(first));
}

// On a page with room for the head and two case rows only, the runs take the position's level-2
// cases (not the stability cases of the direction) in order, each as long as fits; at the foot of
// a page not even the head fits.
TEST_F(Level2StepEarth, RunsFitTheRoomAndTakeEveryLevel2Case) {
    const int cases = Cases(kShear, kSectionB);
    // The direction has another number of stability cases, which level 1 would run over.
    ASSERT_NE(Model().GetSafetyResultCount(0), cases);
    const report::ReportPage& page = bench.context.Page();
    const int top = page.TopOfPage();
    const int twoRows = forces.PrintStepEarthPressureForces(nullptr, 0, 3, kShear, kSectionB, kUpper, 0, 0, 1, false,
                                                            kLevel2);
    const int threeRows = forces.PrintStepEarthPressureForces(nullptr, 0, 3, kShear, kSectionB, kUpper, 0, 0, 2, false,
                                                              kLevel2);
    ASSERT_GT(threeRows, twoRows);
    const int y = top + page.GetRoomBelow(top) - twoRows - (threeRows - twoRows) / 2;
    ASSERT_GE(page.GetRoomBelow(y), twoRows);
    ASSERT_LT(page.GetRoomBelow(y), threeRows);
    RowRun run = forces.NextStepEarthRun(y, kShear, kSectionB, kUpper, 0, 0, false, kLevel2);
    ASSERT_EQ(run.kind, RowRun::Kind::Run);
    EXPECT_EQ(run.first, 0);
    EXPECT_EQ(run.last, 1);
    // The rest goes on a new page, the table without the head.
    run = forces.NextStepEarthRun(top, kShear, kSectionB, kUpper, 0, run.next, true, kLevel2);
    ASSERT_EQ(run.kind, RowRun::Kind::Run);
    EXPECT_EQ(run.first, 2);
    EXPECT_EQ(run.last, cases - 1);
    // That run is the case table alone: no heading, figure or symbols.
    ASSERT_GT(Draw(run.first, run.last), 0);
    EXPECT_TRUE(dump.Lines().empty());
    EXPECT_TRUE(dump.Figures().empty());
    ASSERT_EQ(dump.Tables().size(), 1u);
    EXPECT_EQ(CaseTable().rows, cases - 2 + 1);
    EXPECT_EQ(CaseTable().Text(1, 0), "3");
    EXPECT_EQ(forces.NextStepEarthRun(top, kShear, kSectionB, kUpper, 0, cases, true, kLevel2).kind,
              RowRun::Kind::Done);
    const int foot = page.GetPageHeight() - bench.Mm(5.0);
    EXPECT_EQ(forces.NextStepEarthRun(foot, kShear, kSectionB, kUpper, 0, 0, false, kLevel2).kind,
              RowRun::Kind::PageFull);
}

// In the chapter the block prints on B-B's positions only, with a row per level-2 case; the pile
// fixture has no step pressure at level 2.
TEST(Level2StepEarthChapter, PrintsOnTheStepSectionsPositions) {
    const auto make = [](pier::PierReportContext& context) -> std::unique_ptr<report::ChapterWriter> {
        return std::make_unique<pier::FootingLevel2Chapter>(context);
    };
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::PileSi4}) {
        report_test::StepChapterRun run(fixture, 297.0);
        std::vector<report_test::PrintedPage> pages;
        std::string failure;
        ASSERT_TRUE(run.Run(make, pages, failure)) << failure;
        const std::vector<std::string> all = report_test::AllTexts(pages);
        int headings = 0, names = 0;
        for (const std::string& t : all) {
            headings += t.find("段差背面土圧による作用力") != std::string::npos ? 1 : 0;
            names += t == "地震時(ﾀｲﾌﾟⅠ)" ? 1 : 0;
        }
        if (fixture == Fixture::PileSi4) {
            EXPECT_EQ(headings, 0);
            continue;
        }
        // B-B: bending and shear, upper and lower bars, one position each, four cases each.
        EXPECT_EQ(headings, 4);
        EXPECT_EQ(names, 16);
    }
}

}  // namespace footing_level2_step_earth_test
