// The result summaries of the column's level-2 chapter on the fixtures: rows by edition and
// switches, "-" for a missing motion type, "剛体" for a rigid beam, displacements in millimetres
// in SI units, the results list's headings in the summary and the detailed print, and every
// summary drawing the height it measures.

#include "pier/report/support/report_bench.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "common/rc/level2/rc_segment_records.h"
#include "pier/report/chapters/column_level2/column_level2_stress_strain.h"
#include "pier/report/chapters/column_level2/column_level2_summaries.h"
#include "pier/report/chapters/steps/step_chapter_run.h"
#include "pier/report/chapters/column_level2/column_level2_chapter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace column_level2_summaries_test {

using report_fixtures::Fixture;
using namespace pier;
using Kind = graphics::RecordingSurface::CallKind;

// Checks the height and the drawn texts of the level-2 summaries and the stress-strain tables,
// which are writers that take a surface and a y and return a height. A null surface makes a writer
// measure only, and heights are compared in pitches and table rows; a recording surface keeps the
// texts, which are then searched for exact strings. The tests change the model's result blocks and
// the global g_CodeEdition directly and then call the writers, so each expectation depends on the
// state set just before it. One test runs the whole chapter and inspects its pages instead.
class Level2SummariesTest : public testing::Test {
protected:
    // gtest builds a new fixture object for each test, so changes to the model's blocks do not
    // carry over from one test to the next. g_CodeEdition is a global outside the bench, which is
    // why the tests set it themselves.
    void SetUp() override { bench.Open(Fixture::DirectSi4); }
    CPierColumnInfo& Column() { return bench.document.GetModel().GetColumnInfo(); }
    // A table row is 1.2 body font heights in whole units. The multiplication has to come first:
    // 12 / 10 alone is 1 in integers, while a font height of 33 gives 396 / 10 = 39.
    int Row() const { return bench.context.Page().Metrics().bodyFontHeight * 12 / 10; }
    // The surface is cleared first, so the returned texts come from this one call; the tests that
    // count "-" rely on that.
    std::vector<std::string> Draw(const std::function<int(graphics::DrawingSurface*, int)>& writer) {
        bench.surface.Clear();
        bench.surface.SetFont(*bench.context.Page().BodyFont());
        EXPECT_GT(writer(&bench.surface, 0), 0);
        std::vector<std::string> texts;
        for (const auto& call : bench.surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        return texts;
    }
    // Compares whole texts, not prefixes or parts, so numbers, blanks and punctuation in an
    // expected heading must match exactly.
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    report_test::ReportBench bench;
    // Must stay declared after bench: members are initialised in declaration order and this one
    // takes bench.context.
    ColumnLevel2Summaries sums{bench.context};
};

TEST_F(Level2SummariesTest, RowsFollowTheEditionAndTheSwitches) {
    const int pitch = bench.Pitch();
    const int row = Row();
    // The title "x" serves for measuring only; the sums below hold as long as the heading's height
    // does not depend on its words.
    const int heading = bench.context.Page().PrintSubsectionTitle(nullptr, 0, 5, 2, 1, "x");
    // Detailed print, no block printed: subsection heading, one blank line, the "■" line, the table.
    g_CodeEdition = 4;
    EXPECT_EQ(sums.PrintLevel2ResultList(nullptr, 0, 5, 2, 1, 0, 0, true, 0), heading + 2 * pitch + 19 * row);
    // After blocks: the fourth-level line instead of the heading.
    EXPECT_EQ(sums.PrintLevel2ResultList(nullptr, 0, 5, 2, 2, 0, 0, true, 2), 3 * pitch + 19 * row);
    // Edition 2 has 15 rows against 19 for edition 4. The block count, 1 here and 2 above, leaves
    // the height of the fourth-level line unchanged.
    g_CodeEdition = 2;
    EXPECT_EQ(sums.PrintLevel2ResultList(nullptr, 0, 5, 2, 2, 0, 0, true, 1), 3 * pitch + 15 * row);

    // The table needs the column's switch and the flag of a block of this side. Both are on here,
    // so the zero that follows comes from the edition alone.
    Column().m_eqBasic.m_bResidualCheck = 1;
    Column().GetLevel2Result(0, 0, 1)->m_bResidualChecked = 1;
    EXPECT_EQ(sums.PrintResidualDisplacementSummary(nullptr, 0, 0, 0, 0), 0);  // none below H8
    g_CodeEdition = 3;
    EXPECT_EQ(sums.PrintResidualDisplacementSummary(nullptr, 0, 0, 0, 0), 2 * pitch + 5 * row);
    // With the last argument 1 the table begins a page and loses one pitch above it: 2 * pitch + 5
    // * row becomes pitch + 5 * row.
    EXPECT_EQ(sums.PrintResidualDisplacementSummary(nullptr, 0, 0, 0, 1), pitch + 5 * row);
    // Not run for the side's blocks, or switched off: none.
    Column().GetLevel2Result(0, 0, 1)->m_bResidualChecked = 0;
    Column().GetLevel2Result(0, 0, 0)->m_bResidualChecked = 0;
    EXPECT_EQ(sums.PrintResidualDisplacementSummary(nullptr, 0, 0, 0, 1), 0);
    // The block's flag is put back on, so the next zero can only come from the column's switch.
    Column().GetLevel2Result(0, 0, 0)->m_bResidualChecked = 1;
    Column().m_eqBasic.m_bResidualCheck = 0;
    EXPECT_EQ(sums.PrintResidualDisplacementSummary(nullptr, 0, 0, 0, 1), 0);

    struct Case {
        int edition;
        int eccentric;
        int capacityRows;
        int stiffnessRows;
    };
    // The eccentric moment adds one row to the capacity table (9 to 10, or 6 to 7) and none to the
    // stiffness table, whose rows change with the edition only.
    for (const Case& c : {Case{4, 1, 10, 4}, Case{4, 0, 9, 4}, Case{2, 1, 7, 3}, Case{2, 0, 6, 3}}) {
        g_CodeEdition = c.edition;
        Column().m_eqBasic.m_nEccentricMoment = c.eccentric;
        EXPECT_EQ(sums.PrintCapacityDisplacementSummary(nullptr, 0, 0, 0, 1), pitch + c.capacityRows * row)
            << c.edition << " " << c.eccentric;
        EXPECT_EQ(sums.PrintYieldStiffnessSummary(nullptr, 0, 0, 0, 0), 2 * pitch + c.stiffnessRows * row);
    }
}

TEST_F(Level2SummariesTest, ValuesWordsAndMissingMotionTypes) {
    g_CodeEdition = 4;
    Column().m_eqBasic.m_bResidualCheck = 1;
    // A reference into the model, so each value set through r is seen by the draws that follow.
    CColumnLevel2Result& r = *Column().GetLevel2Result(0, 0, 0);
    r.m_bResidualChecked = 1;
    // δRa = h/100 of a 4.567 m column: 0.04567 m, printed in mm as 45.67 (SI).
    r.m_dDeltaRa = 0.04567;
    r.m_dDeltaR = 0.0123;
    r.m_dMuR = 0.8;  // an elastic response: no residual displacement shown
    r.m_bResidualOk = 1;
    auto texts = Draw([&](graphics::DrawingSurface* s, int y) { return sums.PrintResidualDisplacementSummary(s, y, 0, 0, 1); });
    EXPECT_TRUE(Has(texts, "45.67"));
    EXPECT_FALSE(Has(texts, "12.30"));
    EXPECT_TRUE(Has(texts, "OK"));
    // Nothing else changes between the two draws, so the stored 0.0123 m, printed as 12.30 mm,
    // appears because of this value alone.
    r.m_dMuR = 1.7;
    texts = Draw([&](graphics::DrawingSurface* s, int y) { return sums.PrintResidualDisplacementSummary(s, y, 0, 0, 1); });
    EXPECT_TRUE(Has(texts, "12.30"));

    // A rigid cap beam; the type-II block missing: "-" in its columns of every row.
    r.m_dBeamInertia = -1.0;
    Column().GetLevel2Result(0, 0, 1)->SetResultPresent(0);
    texts = Draw([&](graphics::DrawingSurface* s, int y) { return sums.PrintYieldStiffnessSummary(s, y, 0, 0, 1); });
    EXPECT_TRUE(Has(texts, "剛体"));
    // One "-" for each of the 4 rows that the stiffness table measures at edition 4; the 19
    // counted further down match the results list in the same way, as the type-II block stays
    // absent.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("-")), 4);

    // Judgements come from the stored flags.
    r.m_bCapacityOk = 0;
    r.m_bPcBelowPu = 1;
    texts = Draw([&](graphics::DrawingSurface* s, int y) {
        return sums.PrintLevel2ResultList(s, y, 5, 2, 1, 0, 0, true, 0);
    });
    EXPECT_TRUE(Has(texts, "OUT"));
    EXPECT_TRUE(Has(texts, "OK"));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("-")), 19);
}

TEST_F(Level2SummariesTest, TheResultsListHeadings) {
    g_CodeEdition = 4;
    // Built from the same name tables as the print, so the test fixes the numbering and layout and
    // not the wording of the names.
    const std::string names = report::FormatText("(%s  慣性力%s)", GetDirectionName(0, 1), GetDirectionSideName(0, 0));
    auto texts = Draw([&](graphics::DrawingSurface* s, int y) { return sums.PrintLevel2ResultList(s, y, 5, 2, 2, 0, 0, true, 2); });
    // Two blocks already printed under 5-2-2 make the list number 3 on the fourth level; with none
    // printed it takes the third-level number itself, 5-2-1.
    EXPECT_TRUE(Has(texts, "5-2-2-3. 照査結果一覧表 " + names));
    texts = Draw([&](graphics::DrawingSurface* s, int y) { return sums.PrintLevel2ResultList(s, y, 5, 2, 1, 0, 0, true, 0); });
    EXPECT_TRUE(Has(texts, "5-2-1 .照査結果一覧表 " + names));
    // Summary print: side 0 brings the direction's heading, side 1 only when side 0 has no result.
    const std::string direction = report::FormatText("5-2 .%s照査結果一覧表", GetDirectionName(0, 1));
    texts = Draw([&](graphics::DrawingSurface* s, int y) { return sums.PrintLevel2ResultList(s, y, 5, 2, 2, 0, 1, false, 0); });
    EXPECT_FALSE(Has(texts, direction));
    EXPECT_TRUE(Has(texts, report::FormatText("5-2-2 .慣性力作用－%s", GetDirectionSideName(0, 1))));
    // Both motion types have to go before side 0 counts as having no result and side 1 takes over
    // the direction's heading.
    for (int t = 0; t < 2; ++t) Column().GetLevel2Result(0, 0, t)->SetResultPresent(0);
    texts = Draw([&](graphics::DrawingSurface* s, int y) { return sums.PrintLevel2ResultList(s, y, 5, 2, 1, 0, 1, false, 0); });
    EXPECT_TRUE(Has(texts, direction));
}

TEST(Level2Summaries, EverySummaryDrawsTheHeightItMeasures) {
    for (Fixture fixture : report_fixtures::kAllFixtures) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        report_test::ReportBench bench;
        bench.Open(fixture);
        // The residual check is switched on for the column, but only this one block is flagged, so
        // the residual summary may still be 0 for other sides; its check below therefore accepts 0
        // while the others demand more.
        bench.document.GetModel().GetColumnInfo().m_eqBasic.m_bResidualCheck = 1;
        bench.document.GetModel().GetColumnInfo().GetLevel2Result(0, 0, 0)->m_bResidualChecked = 1;
        ColumnLevel2Summaries sums(bench.context);
        for (int d = 0; d < 2; ++d)
            for (int s = 0; s < 2; ++s) {
                // A side without a result is skipped, because the checks below require a height
                // above zero.
                if (!bench.document.GetModel().GetColumnInfo().GetLevel2Direction(d)->HasLevel2Result(s, -1)) continue;
                // The value has two uses: for the results list it selects the detailed print, for
                // the other three summaries it says whether they stand first on the page.
                for (int first : {0, 1}) {
                    EXPECT_GT(report_test::ExpectSectionContract(bench, [&](graphics::DrawingSurface* x, int y) {
                        return sums.PrintLevel2ResultList(x, y, 5, 2, 1, d, s, first == 1, 0); }, "list"), 0);
                    EXPECT_GE(report_test::ExpectSectionContract(bench, [&](graphics::DrawingSurface* x, int y) {
                        return sums.PrintResidualDisplacementSummary(x, y, d, s, first); }, "residual"), 0);
                    EXPECT_GT(report_test::ExpectSectionContract(bench, [&](graphics::DrawingSurface* x, int y) {
                        return sums.PrintCapacityDisplacementSummary(x, y, d, s, first); }, "capacities"), 0);
                    EXPECT_GT(report_test::ExpectSectionContract(bench, [&](graphics::DrawingSurface* x, int y) {
                        return sums.PrintYieldStiffnessSummary(x, y, d, s, first); }, "stiffness"), 0);
                }
            }
    }
}

// The summary print: per side with a result, a page with its four summaries; the direction's
// heading is the results list's own.
TEST(Level2SummaryPrint, EachSideGetsAPageOfSummaries) {
    report_test::StepChapterRun run(Fixture::DirectSi4);
    g_CodeEdition = 4;
    run.SetDetail(5, false);
    std::vector<report_test::PrintedPage> pages;
    std::string failure;
    ASSERT_TRUE(run.Run([](PierReportContext& c) { return std::make_unique<ColumnLevel2Chapter>(c); }, pages, failure))
        << failure;
    int summaryPages = 0;
    // Counting the pages with the capacity heading shows that no side is dropped or repeated, and
    // looking for the stiffness heading on the same page shows that a side's summaries stay
    // together.
    for (const auto& page : pages)
        if (report_test::PageHas(page, "■保有水平耐力に対する照査")) {
            ++summaryPages;
            EXPECT_TRUE(report_test::PageHas(page, "■降伏剛性"));
        }
    EXPECT_EQ(summaryPages, 4);  // two sides of two directions
    // The second direction, index 1, is section 1-3.
    const auto headings = report_test::Headings(pages);
    EXPECT_NE(std::find(headings.begin(), headings.end(),
                        report::FormatText("1-3 .%s照査結果一覧表", GetDirectionName(1, 1))),
              headings.end());
}

}  // namespace column_level2_summaries_test

namespace column_level2_stress_strain_test {

using report_fixtures::Fixture;
using namespace pier;

// The stress-strain part: its table's rows by lateral ties and edition, the direction heading on
// the first section only, and every writer drawing the height it measures.
TEST(Level2StressStrain, RowsHeadingsAndHeights) {
    report_test::ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    ColumnLevel2StressStrain ss(bench.context);
    // A default record is enough here, since the expected heights vary with the lateral ties and
    // the edition only.
    const CRcSegmentStressData data;
    graphics::Point p = bench.Start();
    const int pitch = bench.Pitch();
    // Lateral ties: the "n =" row is two lines high.
    EXPECT_EQ(ss.PrintStressStrainTable(nullptr, p, true, data), (12 + 1) * pitch);
    EXPECT_EQ(ss.PrintStressStrainTable(nullptr, p, false, data), 5 * pitch);
    // Edition 2 drops three rows with lateral ties (13 pitches to 10) and one without them (5 to
    // 4).
    g_CodeEdition = 2;
    EXPECT_EQ(ss.PrintStressStrainTable(nullptr, p, true, data), (9 + 1) * pitch);
    EXPECT_EQ(ss.PrintStressStrainTable(nullptr, p, false, data), 4 * pitch);
    // Set back before measuring, because the table's height and the section that contains it must
    // come from the same edition to be comparable.
    g_CodeEdition = 4;
    const int sections = ss.SectionCount(0);
    ASSERT_GE(sections, 1);
    // Measured with the column's own tie setting, as the section's table follows the column: 13
    // pitches with ties, 5 without.
    const int table = ss.PrintStressStrainTable(nullptr, p,
                                                bench.document.GetModel().GetColumnInfo().UsesLateralTies() != 0, data);
    const report::ReportPage& page = bench.context.Page();
    const int headings = page.PrintSectionTitle(nullptr, 0, 5, 2, "x") + page.PrintSubsectionTitle(nullptr, 0, 5, 2, 1, "x");
    EXPECT_EQ(ss.PrintStressStrainSection(nullptr, 0, 5, 2, 0, 0, 1), headings + 2 * pitch + 2 * pitch + table);
    // Section indexes run from 0 to sections - 1, so the count itself is the first invalid index
    // and gives -1 instead of a height.
    EXPECT_EQ(ss.PrintStressStrainSection(nullptr, 0, 5, 2, 0, sections, 1), -1);
    // A figure that is not first on the page is 5 mm taller, 65 mm against 60 mm.
    EXPECT_EQ(ss.PrintStressStrainFigure(nullptr, 0, 0, 0, 0), bench.Mm(65));
    EXPECT_EQ(ss.PrintStressStrainFigure(nullptr, 0, 0, 0, 1), bench.Mm(60));
    // Both positions are drawn as well as measured, because the spacing above differs between
    // them.
    for (int first : {0, 1}) {
        EXPECT_GT(report_test::ExpectSectionContract(bench, [&](graphics::DrawingSurface* s, int y) {
            return ss.PrintStressStrainSection(s, y, 5, 2, 0, 0, first); }, "section"), 0);
        EXPECT_GT(report_test::ExpectSectionContract(bench, [&](graphics::DrawingSurface* s, int y) {
            return ss.PrintStressStrainFigure(s, y, 0, 0, first); }, "figure"), 0);
    }
}

}  // namespace column_level2_stress_strain_test
