// The run of a list's rows that fits below y, found row by row, for a list that is one group of a
// longer count (the pier's case-wise pile reactions: a case's part of n rows in the count over all
// cases and parts): the writer measures the group's own rows, the run answers in the longer count.

#include "common/graphics/surface/recording_surface.h"
#include "common/report/layout/report_page.h"
#include "tests/common/report/support/body_page.h"
#include "common/report/pages/row_run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ScannedRun : public testing::Test {
protected:
    ScannedRun() : surface(graphics::MapMode::Text, 127) {
        EXPECT_TRUE(report_test::SetUpBodyPage(page, surface));
        room = page.GetRoomBelow(0);
        rowHeight = room / 4 + 1;  // three rows fit the empty page, four do not
    }
    graphics::RecordingSurface surface;
    report::ReportPage page;
    int room = 0;
    int rowHeight = 0;
};

TEST_F(ScannedRun, AGroupsRunAnswersInTheLongerCountWhileItsWriterMeasuresTheGroupsRows) {
    ASSERT_GT(room, 100);
    // Group of 5 rows standing at 10..14 of the longer count; the page resumes at its row 2 (12).
    int lowest = 99, highest = -1;
    const auto height = [&](int a, int b) {
        lowest = std::min(lowest, a);
        highest = std::max(highest, b);
        return (b - a + 1) * rowHeight;
    };
    const report::RowRun run = report::FitScannedRun(page, 0, 2, 5, false, height, 10);
    ASSERT_EQ(run.kind, report::RowRun::Kind::Run);
    EXPECT_EQ(run.first, 12) << "the run starts at the group's row 2, 10 + 2 in the longer count";
    EXPECT_EQ(run.last, 14) << "rows 2, 3 and 4 fit: the run ends with the group";
    EXPECT_EQ(run.next, 15);
    EXPECT_GE(lowest, 2) << "the writer was asked for a row before the page's first";
    EXPECT_LE(highest, 4) << "the writer was asked for a row beyond its group";

    const report::RowRun plain = report::FitScannedRun(page, 0, 2, 5, false, height);
    EXPECT_EQ(plain.first, 2) << "without an offset the rows are the list's own";
    EXPECT_EQ(plain.last, 4);
}

TEST_F(ScannedRun, ANewPageOrAnErrorIsAskedAtTheGroupsPlaceInTheLongerCount) {
    const auto height = [&](int a, int b) { return (b - a + 1) * rowHeight; };
    // Only half a row's room is left below y.
    const int y = room - rowHeight / 2;
    const report::RowRun full = report::FitScannedRun(page, y, 1, 5, false, height, 20);
    ASSERT_EQ(full.kind, report::RowRun::Kind::PageFull);
    EXPECT_EQ(full.first, 21) << "the next page begins at the group's row 1, 20 + 1";
    EXPECT_EQ(full.next, 21);
    const report::RowRun error = report::FitScannedRun(page, 0, 0, 5, false, [](int, int) { return -1; }, 20);
    EXPECT_EQ(error.kind, report::RowRun::Kind::Error);
    EXPECT_EQ(report::FitScannedRun(page, 0, 5, 5, false, height, 20).kind, report::RowRun::Kind::Done);
}

}  // namespace
