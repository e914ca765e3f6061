// A footing that fails as a slab (report_fixtures::MakeSlabCaseFail): the failing case is judged
// "OUT" on the printed page and in the result window, never hidden behind "-" or shown as passing.
// By hand: slab A-A of pile_si_ed4 has ΣSc = 5874.8 + 10405.2 + 10405.2 = 26685.2 kN (the sum of its
// faces' printed shares) and no diagonal bars (Ss = 0.0), so Ps = 26685.2 + 0.0 = 26685.2 kN < Sd =
// 30000.0 kN: the second case fails; the others keep their verdicts.

#include "pier/report/fixtures/failing_slab.h"
#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include "pier/model/footing/footing_slab_result.h"
#include "pier/ui/results/slab/slab_check_table.h"
#include "pier/ui/results/slab/slab_result_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace report_test {
namespace {

using report_fixtures::kFailingSlab;
using report_fixtures::kFailingSlabCase;

class FailingSlab : public testing::Test {
protected:
    void SetUp() override {
        bench.Open(report_fixtures::Fixture::PileSi4);
        ASSERT_TRUE(report_fixtures::MakeSlabCaseFail(bench.document.GetModel()));
    }
    const pier::CFootingSlabRoot& Slab() { return *bench.document.GetModel().GetFootingSlabRoot(kFailingSlab); }
    ReportBench bench;
};

TEST_F(FailingSlab, TheCheckJudgesTheCaseAboveItsCapacityOut) {
    const auto* r = dynamic_cast<const pier::CFootingSlabResult*>(Slab().GetResult(kFailingSlabCase, 1));
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->m_dR[0], 26685.2, 0.05) << "ΣSc";
    EXPECT_NEAR(r->m_dR[1], 0.0, 1e-9) << "Ss";
    EXPECT_NEAR(r->m_dR[2], 26685.2, 0.05) << "Ps = ΣSc + Ss";
    EXPECT_EQ(r->m_nJudgement, 0) << "Sd 30000.0 > Ps 26685.2 passes";
    // The diagonal bars the case needs, σsy 345 N/mm² at θ = 90°: Awn = (Sd − ΣSc)·1000/σsy/(sin θ + cos θ)
    // = (30000.0 − 26685.2)·1000/345/1 = 9608.1 mm².
    EXPECT_NEAR(r->m_dR[3], 9608.1, 0.05) << "Awn";
    EXPECT_EQ(Slab().m_nPositionOk, 0) << "the section passes with a failing case";
}

// Chapter 7: the slab's result table prints the raised shear and "OUT" under the failing case.
TEST_F(FailingSlab, ThePrintedTableSaysOutUnderTheFailingCase) {
    PrintedChapter printed(bench.document, 7);
    ASSERT_GT(printed.Pages(), 0);
    const int table = printed.Find("地震動タイプ・土質低減", 0, printed.FindContaining("版としての照査"));
    ASSERT_GE(table, 0) << printed.Dump();
    const std::vector<std::string> sd = printed.ValuesRightOf(printed.Find("設計せん断力", 0, table));
    const std::vector<std::string> ps = printed.ValuesRightOf(printed.Find("せん断耐力", 0, table));
    const std::vector<std::string> verdict = printed.ValuesRightOf(printed.Find("判定", 0, table));
    const auto k = static_cast<std::size_t>(kFailingSlabCase);
    ASSERT_GT(sd.size(), k);
    ASSERT_GT(ps.size(), k);
    ASSERT_GT(verdict.size(), k) << "the verdict row prints fewer cases than the shear row";
    EXPECT_EQ(sd[k], "30000.0") << "Sd of the failing case";
    EXPECT_EQ(ps[k], "26685.2") << "Ps of the failing case";
    EXPECT_EQ(verdict[k], "OUT") << "the failing case (Sd 30000.0 > Ps 26685.2) prints " << verdict[k];
    for (std::size_t c = 0; c < verdict.size() && c < sd.size(); ++c) {
        if (c == k || sd[c] == "-") continue;
        EXPECT_EQ(verdict[c], std::stod(sd[c]) <= std::stod(ps[c]) ? "OK" : "OUT") << "case " << c + 1;
    }
}

// The result window: the slab page says "OUT" in red for A-A, and its table (dialog 701) the same
// under the case, on red.
TEST_F(FailingSlab, TheResultWindowShowsTheSectionAndTheCaseOut) {
    pier::SlabResultPagePresenter page;
    page.CopyIn(bench.document.GetModel());
    const pier::SlabSectionStatus status = page.Status(kFailingSlab);
    EXPECT_EQ(status.text, "OUT");
    EXPECT_TRUE(status.red);
    EXPECT_TRUE(page.AnyFailed());
    pier::SlabCheckTablePresenter table;
    table.CopyIn(page.Slab(kFailingSlab), 0, 1);
    const editgrid::StyledLayout layout = table.BuildLayout();
    const int column = 3 + kFailingSlabCase;
    EXPECT_EQ(layout.Text(3, column), "30000.0");
    EXPECT_EQ(layout.Text(12, column), "OUT");
    EXPECT_EQ(layout.BackOf(12, column), pier::SlabCheckTablePresenter::kRed);
    EXPECT_EQ(layout.BackOf(9, column), pier::SlabCheckTablePresenter::kRed) << "Ps of the failing case";
}

}  // namespace
}  // namespace report_test
