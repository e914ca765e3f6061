// The input-data sections of the members and the foundation on PDF pages, walked as the input-data
// chapter walks them, for every fixture (the gravitational direct pier of edition index 2, the SI
// direct pier and the two pile piers of the newest edition): zw_member_sections/<fixture>.pdf under
// the test folder, to be turned into pictures (pdftoppm -png -r 80) and looked at.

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
        const std::filesystem::path path = folder / (std::string(report_fixtures::FixtureName(fixture)) + ".pdf");
        pier::MemberSections sections(bench.context);
        std::string failure;
        const int pages = WalkOntoPdf(
            bench, path,
            [&](SectionWalk& walk) {
                EXPECT_TRUE(WalkMemberSections(sections, bench.document.GetModel(), walk, 1, 5)) << walk.Failure();
            },
            failure);
        EXPECT_GT(pages, 0) << failure;
        EXPECT_GT(std::filesystem::file_size(path), 10000u);
    }
}

}  // namespace
}  // namespace report_test
