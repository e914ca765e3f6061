// The slab check's writers on the pile fixtures keep the writer contract: measured as drawn, never
// negative, everything drawn between y and y + height; and the formula figure is the one named.

#include "pier/report/support/report_bench.h"
#include "pier/report/support/table_dump.h"

#include "pier/calc/footing/slab_preparation.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing_level2/footing_slab_sections.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

// The concrete share of slab A-A on the SI pile pier as the table prints it (the faces C = A-A,
// L = D-D, R = C-C): each face's own section and its shear span, the distance from the column face
// to the outer pile row, never d: A-A b = 6000, d = 1500 − 100 = 1400, a = 3.0 − 1.0 m = 2000;
// D-D and C-C b = 8000, d = 1000 − 100 = 900, a = 2.25 − 1.5 m = 750. Cdc = 6.3/(0.8·(a/d)² + 1.3):
// 2.148 and 3.395; Sc by hand 5874.75 and 10405.19 (fixture_results_test), ΣSc = 26685.1.
TEST(FootingSlabTables, TheConcreteSharePrintsEachFacesSectionAndShearSpan) {
    report_test::ReportBench bench;
    bench.Open(Fixture::PileSi4);
    // As a print run does, the slabs are prepared again first: a slab that keeps its results keeps
    // the section its shares were computed on.
    ASSERT_EQ(pier::calc::CalcFootingSlab(bench.document.GetModel()), 1);
    pier::FootingSlabSections slabs(bench.context);
    report_test::TableDump dump;
    slabs.SetObservers(&dump);
    graphics::Point at{bench.Mm(1.0), bench.Mm(2.0)};
    ASSERT_GT(slabs.PrintSlabConcreteShareTable(&bench.surface, at, 0), 0);
    const auto& t = dump.Only();
    const char* expected[3][4] = {{"6000.0", "1400.0", "2000.0", "2.148"},
                                  {"8000.0", "900.0", "750.0", "3.395"},
                                  {"8000.0", "900.0", "750.0", "3.395"}};
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(t.Text(1, 3 + f), expected[f][0]);
        EXPECT_EQ(t.Text(2, 3 + f), expected[f][1]);
        EXPECT_EQ(t.Text(3, 0), "せん断スパン");
        EXPECT_EQ(t.Text(3, 3 + f), expected[f][2]);
        EXPECT_EQ(t.Text(9, 3 + f), expected[f][3]);
    }
    EXPECT_EQ(t.Text(10, 3), "5874.8");
    EXPECT_EQ(t.Text(10, 4), "10405.2");
    EXPECT_EQ(t.Text(11, 3), "26685.2");  // 5874.8 + 10405.2 + 10405.2, the faces as printed
    // The legend above names b and d without values: another section's (A-A's upper shear position,
    // 1125 thick) once stood there.
    dump.Clear();
    ASSERT_GT(slabs.PrintSlabRebarShareLegend(&bench.surface, bench.Mm(2.0)), 0);
    ASSERT_FALSE(dump.Tables().empty());
    const auto& legend = dump.Tables().front();
    for (int row = 0; row < 2; ++row)
        for (int col = 2; col < legend.columns; ++col)
            EXPECT_EQ(legend.Text(row, col).find_first_of("0123456789"), std::string::npos) << legend.RowText(row);
}

// The slab's concrete-share legend prints the τc the slab check took, and with it the printed b, d,
// Cc, Ce, Cpt and Cdc of every face of every slab give the printed Sc = Cc·Ce·Cpt·Cdc·τc·b·d / 1000
// (each printed to three decimals or one: within 0.5 %). By hand for A-A's face C on the SI pile
// pier: 1.000·Ce·Cpt·2.148·0.350·6000·1400 / 1000 against the printed 5874.8 kN.
TEST_P(FootingSlabWriters, PrintedFactorsAndTauCGiveThePrintedConcreteShare) {
    report_test::ReportBench bench;
    bench.Open(GetParam());
    ASSERT_EQ(pier::calc::CalcFootingSlab(bench.document.GetModel()), 1);
    pier::FootingSlabSections slabs(bench.context);
    report_test::TableDump dump;
    slabs.SetObservers(&dump);
    ASSERT_GT(slabs.PrintSlabConcreteShareLegend(&bench.surface, bench.Mm(2.0), true), 0);
    ASSERT_FALSE(dump.Tables().empty());
    const auto& legend = dump.Tables().front();
    ASSERT_EQ(legend.Text(2, 1), "@RD[τ][c]");
    const double tauC = std::stod(legend.Text(2, 4));
    const pier::CTarvoPCalc& model = bench.document.GetModel();
    int worked = 0;
    for (int slab = 0; slab < 4; ++slab) {
        if (pier::GetFootingSlabFlag(model, slab) == 0) continue;
        EXPECT_NEAR(tauC, model.GetFootingSlabRoot(slab)->m_dTauC, 0.0051) << "slab " << slab << ": the legend's τc is not the check's";
        dump.Clear();
        graphics::Point at{bench.Mm(1.0), bench.Mm(2.0)};
        ASSERT_GT(slabs.PrintSlabConcreteShareTable(&bench.surface, at, slab), 0);
        const auto& t = dump.Only();
        for (int f = 0; f < 3; ++f) {
            const int col = 3 + f;
            const double sc = std::stod(t.Text(10, col));
            double product = tauC * std::stod(t.Text(1, col)) * std::stod(t.Text(2, col)) / 1000.0;
            for (const int row : {6, 7, 8, 9}) product *= std::stod(t.Text(row, col));
            EXPECT_NEAR(product, sc, 0.005 * sc + 0.1)
                << "slab " << slab << " face " << f << ": the printed factors and τc do not give the printed Sc";
            ++worked;
        }
    }
    EXPECT_GE(worked, 3);
}

// Every case of every slab prints its design shear and its verdict as the check judged it, those
// with a positive moment too (C-C and D-D once printed "-" throughout): Sd against ΣSc + Ss.
TEST(FootingSlabTables, EveryCasePrintsItsShearAndVerdict) {
    report_test::ReportBench bench;
    bench.Open(Fixture::PileSi4);
    pier::FootingSlabSections slabs(bench.context);
    report_test::TableDump dump;
    slabs.SetObservers(&dump);
    const pier::CTarvoPCalc& model = bench.document.GetModel();
    for (int slab = 0; slab < 4; ++slab) {
        SCOPED_TRACE(slab);
        const pier::CFootingSlabRoot& root = *model.GetFootingSlabRoot(slab);
        const int cases = pier::GetFootingSlabCaseCount(model, slab);
        ASSERT_GT(cases, 0);
        dump.Clear();
        graphics::Point at{bench.Mm(1.0), bench.Mm(2.0)};
        ASSERT_GT(slabs.PrintSlabCheckResultTable(&bench.surface, at, slab, 0, cases - 1), 0);
        const auto& t = dump.Only();
        for (int c = 0; c < cases; ++c) {
            const CRcResultBase& r = *const_cast<pier::CFootingSlabRoot&>(root).GetResult(c, 0);
            char shear[32];
            std::snprintf(shear, sizeof shear, "%.1f", r.GetResultValueB());
            EXPECT_EQ(t.Text(4, 3 + c), shear) << c;
            EXPECT_EQ(t.Text(11, 3 + c), r.GetResultValueB() <= root.m_dPs ? "OK" : "OUT") << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FootingSlabWriters, testing::Values(Fixture::PileSi4, Fixture::PileGravity4),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace footing_slab_writers_test
