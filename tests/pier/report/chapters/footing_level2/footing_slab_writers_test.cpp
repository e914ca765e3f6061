// The slab check's writers on the pile fixtures keep the writer contract: measured as drawn, never
// negative, everything drawn between y and y + height; and the formula figure is the one named.

#include "pier/report/support/report_bench.h"
#include "pier/report/support/table_dump.h"

#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing_level2/footing_slab_sections.h"

#include <gtest/gtest.h>

namespace footing_slab_writers_test {

using report_fixtures::Fixture;

class FootingSlabWriters : public testing::TestWithParam<Fixture> {};

TEST_P(FootingSlabWriters, EveryWriterMeasuresWhatItDraws) {
    report_test::ReportBench bench;
    bench.Open(GetParam());
    pier::FootingSlabSections slabs(bench.context);
    report_test::TableDump dump;
    slabs.SetObservers(&dump);
    for (int slab = 0; slab < 4; ++slab) {
        if (pier::GetFootingSlabFlag(bench.document.GetModel(), slab) == 0) continue;
        const std::string at = " slab " + std::to_string(slab);
        EXPECT_GT(report_test::ExpectSectionContract(
                      bench, [&](graphics::DrawingSurface* s, int y) { return slabs.PrintFootingSlabHeading(s, y, 1, 4, 1, slab); },
                      "heading" + at),
                  0);
        for (bool top : {true, false})
            for (int item = 2; item <= 7; ++item)
                EXPECT_GT(report_test::ExpectSectionContract(
                              bench, [&](graphics::DrawingSurface* s, int y) { return slabs.PrintSlabBlock(s, y, slab, item, top); },
                              "sub-item " + std::to_string(item) + at),
                          0);
        const int cases = pier::GetFootingSlabCaseCount(bench.document.GetModel(), slab);
        ASSERT_GT(cases, 0);
        for (int first = 0; first < cases; ++first)
            EXPECT_GT(report_test::ExpectSectionContract(
                          bench,
                          [&](graphics::DrawingSurface* s, int y) {
                              return slabs.PrintSlabCheckResults(s, y, slab, first, cases - 1, first != 0);
                          },
                          "result table" + at),
                      0);
    }
    dump.Clear();
    EXPECT_GT(slabs.PrintSlabShearCheckFormula(&bench.surface, bench.Mm(2.0), true), 0);
    ASSERT_EQ(dump.Figures().size(), 1u);
    EXPECT_EQ(dump.Figures()[0].text, "ExpLV2SlabCheck.wmf");
    EXPECT_TRUE(bench.messages.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FootingSlabWriters, testing::Values(Fixture::PileSi4, Fixture::PileGravity4),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace footing_slab_writers_test
