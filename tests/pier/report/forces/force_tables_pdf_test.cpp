// The self-weight section of both directions and one case of each force table on PDF pages, for two
// fixtures (the direct SI pier of the newest edition and the gravitational pile pier) and the SI
// pier with a round column over the footing's slope: zw_force_tables/<name>.pdf under the test
// folder, to be turned into pictures (pdftoppm -png -r 80) and looked at.

#include "pier/report/forces/column_base_results.h"
#include "pier/report/forces/force_writers.h"

#include "common/graphics/pdf/pdf_surface.h"
#include "common/report/layout/report_page.h"
#include "common/model/forces/force_table.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/calc/print/force_queries.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace report_test {
namespace {

using report_fixtures::Fixture;
using graphics::DrawingSurface;
using graphics::Point;

// The units in print order: a unit that does not fit the rest of the page starts the next one.
std::vector<PositionedWriter> Units(ForceWriters& w, pier::CTarvoPCalc& model) {
    // Counts are read from the model while this list is built, but the tables are printed later
    // through w, which the closures hold by reference. The writers must outlive the list, and the
    // model should not change until the last unit has run.
    std::vector<PositionedWriter> units;
    for (int d = 0; d < 2; ++d)
        for (int item = 0; item < pier::SelfWeightSection::kItemCount; ++item)
            units.push_back([&w, d, item](DrawingSurface* s, Point& p) {
                // No gap is added here, so an item with nothing to print can report 0 and WritePdf
                // leaves it out.
                return w.selfWeight.PrintSelfWeightForces(s, p.y, 3, 1, d, item, 0);
            });
    // The table works on a copy of the point, so the caller's y stays put and WritePdf advances it
    // from the returned height. A table of 900 reports 1100 with its gap. A negative height passes
    // through unchanged, because -1 + 200 = 199 would slip past the check there.
    const auto line = [](PositionedWriter writer) {
        return [writer](DrawingSurface* s, Point& p) {
            Point at = p;
            const int h = writer(s, at);
            return h < 0 ? h : h + 200;  // a gap below every table
        };
    };
    for (int mode = 1; mode >= 0; --mode)
        units.push_back(line([&w, mode](DrawingSurface* s, Point& p) { return w.superloads.PrintSuperloadForceTable(s, p, 0, 1, mode); }));
    units.push_back(line([&w](DrawingSurface* s, Point& p) {
        return w.superloads.PrintBuoyancySummaryTable(s, p, {{0, -645.0, "躯体"}, {0, -120.5, "上載土"}},
                                                      {{0, 12.5, "躯体"}, {0, -30.0, "上載土"}});
    }));
    int group = 0;
    // Counted before the closures are made, since they copy group as this call leaves it.
    const int loads = pier::calc::CountCaseAnyloads(model, 0, -1, group, 1);
    for (int n = 0; n < loads; ++n)
        units.push_back(line([&w, group, n](DrawingSurface* s, Point& p) { return w.anyloads.PrintAnyloadForceTable(s, p, 0, group, n, 0, 1); }));
    for (int footing = 1; footing >= 0; --footing) {
        const CForceTableRoot* table = pier::calc::FindCaseForceTable(model, 0, 0, footing);
        // The range handed on includes its last index: three loads give 0 to 2 in one table. A
        // missing or empty table gives -1, an empty range, and the unit is still added.
        const int last = table != nullptr ? static_cast<int>(table->GetAnyloadCount()) - 1 : -1;
        units.push_back(line([&w, footing, last](DrawingSurface* s, Point& p) {
            return w.anyloads.PrintCaseAnyloadTotalsTable(s, p, 0, 0, 0, last, footing);
        }));
    }
    for (int footing = 1; footing >= 0; --footing)
        units.push_back(line([&w, footing](DrawingSurface* s, Point& p) { return w.sums.PrintCaseForceSumTable(s, p, 0, 1, footing); }));
    units.push_back(line([&w](DrawingSurface* s, Point& p) { return w.sums.PrintCaseForceSumTable(s, p, 1, 1, 1); }));
    return units;
}

// Flows the units down the pages, running each once to measure and once to draw. The print metrics
// are set up before the writers are made, because the layout takes its units, page top and
// remaining room from that page. A failed ASSERT leaves this function but not the calling test,
// which goes on to its next file.
void WritePdf(pier::CVelquinDoc& document, ReportBench& bench, const std::filesystem::path& path) {
    graphics::PdfSurface pdf(path.string(), {210.0, 297.0, 600, 5.0});
    ASSERT_TRUE(pdf.IsOpen()) << pdf.Error();
    report::ReportPage& page = bench.context.Page();
    report::PrintJob job;
    ASSERT_TRUE(page.SetupPrintMetrics(pdf, document.GetModel().GetPrintForm(), &job));
    page.Format().Run().documentPath = "/home/sekkei/橋脚/" + path.stem().string() + ".zwd";
    ForceWriters writers(bench.context);
    // The body font is set last, so that units on a new page start with it whatever the frame and
    // the header used.
    const auto begin = [&] {
        pdf.BeginPage();
        page.DrawPageFrame(pdf, false);
        page.DrawHeaderFooter(pdf, &job, page.PageBox(), false);
        pdf.SetFont(*page.BodyFont());
    };
    begin();
    int y = page.TopOfPage();
    for (const PositionedWriter& unit : Units(writers, document.GetModel())) {
        Point measured{page.MmToLogical(8.0), y};
        // A null surface measures without drawing. The unit gets its own point, so the drawing
        // pass below starts from the same y even if this one moves it.
        const int h = unit(nullptr, measured);
        ASSERT_GE(h, 0);
        if (h == 0) continue;
        // Units are not split. An exact fit stays on the page: with room for 1100, a table of 900
        // and its gap of 200 still goes here, while one of 901 starts the next page.
        if (page.GetRoomBelow(y) < h) {
            pdf.EndPage();
            // Raised before begin(), which draws the header and footer from job.
            ++job.currentPage;
            begin();
            y = page.TopOfPage();
        }
        Point at{page.MmToLogical(8.0), y};
        EXPECT_EQ(unit(&pdf, at), h);
        y += h;
    }
    pdf.EndPage();
    // Closed before its size is taken, so that the finished file is measured.
    ASSERT_TRUE(pdf.Close()) << pdf.Error();
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

TEST(ForceTablesPdf, TheSelfWeightSectionAndACaseOfEachTable) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zw_force_tables";
    std::filesystem::create_directories(folder);
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::PileGravity4}) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        ReportBench bench;
        ASSERT_TRUE(report_fixtures::Open(fixture, bench.document));
        AddColumnBaseResults(bench.document.GetModel());
        WritePdf(bench.document, bench, folder / (std::string(report_fixtures::FixtureName(fixture)) + ".pdf"));
    }
    ReportBench round;
    ASSERT_TRUE(report_fixtures::Open(Fixture::DirectSi4, round.document));
    pier::CTarvoPCalc& model = round.document.GetModel();
    pier::CTarvoBodyOption body;
    model.GetBodyOption(body);
    body.m_nColumnShape = 1;
    model.SetBodyOption(body);
    model.SetColumnCenterPosition({-1.5, 0.0});
    // Comes after the shape and the position are changed, because the results are computed from
    // the model as it stands at this call.
    AddColumnBaseResults(model);
    WritePdf(round.document, round, folder / "direct_si_ed4_round_column.pdf");
}

}  // namespace
}  // namespace report_test
