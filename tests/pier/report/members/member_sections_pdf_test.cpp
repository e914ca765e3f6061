// The input-data sections of the members and the foundation on PDF pages, walked as the input-data
// chapter walks them, for the gravitational direct pier of edition index 2 and the two pile piers
// of the newest edition (and the SI direct pier): zw_member_sections/<fixture>.pdf under the test
// folder, to be turned into pictures (pdftoppm -png -r 80) and looked at.

#include "common/graphics/pdf/pdf_surface.h"
#include "common/report/layout/report_page.h"
#include "pier/report/members/member_walk.h"
#include "pier/report/support/report_bench.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace report_test {
namespace {

using report_fixtures::Fixture;

TEST(MemberSectionsPdf, TheSectionsOfEachFixtureOnPages) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zw_member_sections";
    std::filesystem::create_directories(folder);
    for (Fixture fixture : report_fixtures::kAllFixtures) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        ReportBench bench;
        ASSERT_TRUE(report_fixtures::Open(fixture, bench.document));
        const std::string path = (folder / (std::string(report_fixtures::FixtureName(fixture)) + ".pdf")).string();
        graphics::PdfSurface pdf(path, {210.0, 297.0, 600, 5.0});
        ASSERT_TRUE(pdf.IsOpen()) << pdf.Error();
        report::ReportPage& page = bench.context.Page();
        report::PrintJob job;
        ASSERT_TRUE(page.SetupPrintMetrics(pdf, bench.document.GetModel().GetPrintForm(), &job));
        page.Format().Run().documentPath = "/home/sekkei/橋脚/" + std::string(report_fixtures::FixtureName(fixture)) + ".zwd";
        const auto begin = [&] {
            pdf.BeginPage();
            page.DrawPageFrame(pdf, false);
            page.DrawHeaderFooter(pdf, &job, page.PageBox(), false);
            pdf.SetFont(*page.BodyFont());
        };
        begin();
        SectionWalk walk(page, &pdf, [&] {
            pdf.EndPage();
            ++job.currentPage;
            begin();
        });
        pier::MemberSections sections(bench.context);
        EXPECT_TRUE(WalkMemberSections(sections, bench.document.GetModel(), walk, 1, 5)) << walk.Failure();
        pdf.EndPage();
        EXPECT_EQ(pdf.PageCount(), walk.Pages());
        ASSERT_TRUE(pdf.Close()) << pdf.Error();
        EXPECT_GT(std::filesystem::file_size(path), 10000u);
    }
}

}  // namespace
}  // namespace report_test
