// A print pass of a keyed chapter walk resuming at its page's first unit: the units before it are
// passed over, a case's rows start at the page's row, later cases from their first row.

#include "common/graphics/surface/recording_surface.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/page_flow.h"
#include "common/report/pages/print_page_manage_info.h"
#include "common/report/pages/unit_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UnitWalk : public testing::Test {
protected:
    UnitWalk() : surface(graphics::MapMode::Text, 127) {
        page.SetDevicePage(report::DevicePage::ForPaper(210, 297, 127, 0));
        CPrintFormInfo format;
        format.m_bPageNumbering = 0;
        format.m_dLeftMargin = format.m_dRightMargin = 30;
        format.m_dTopMargin = 30;
        format.m_dBottomMargin = 297 - 30 - 200;
        EXPECT_TRUE(page.SetupPrintMetrics(surface, format, nullptr));
    }

    // Rows of 10 units, one a run; rows past `rows` print nothing.
    report::UnitWalk<6>::RunWriter Rows(int kase, int rows) {
        return [this, kase, rows](const int& first, int& last) -> report::SectionWriter {
            return [this, kase, rows, &first, &last](graphics::DrawingSurface* s, int, bool) {
                if (first >= rows) return 0;
                last = first;
                if (s) drawn.push_back("case " + std::to_string(kase) + " row " + std::to_string(first));
                return 10;
            };
        };
    }

    graphics::RecordingSurface surface;
    report::ReportPage page;
    std::vector<std::string> drawn;
};

TEST_F(UnitWalk, APrintPassStartsAtThePagesUnitAndRow) {
    report::PageFlow flow = report::PageFlow::Print(page, surface);
    report::UnitWalk<6> walk(flow, true, {5, 0, 1, 2, 3, -1});
    // A unit before the page's first one is passed over, not drawn.
    bool group = true;
    const auto unit = [this](graphics::DrawingSurface* s, int, bool) {
        if (s) drawn.push_back("unit");
        return 10;
    };
    EXPECT_TRUE(walk.PlaceUnit({5, 0, 0, 0, -1, -1}, 1, unit, group));
    // Case 1 lies wholly before the page; case 2 resumes at row 3; case 3 prints from row 0.
    EXPECT_TRUE(walk.PlaceCaseRuns({5, 0, 1, 1, 0, -1}, 1, 4, Rows(1, 4)));
    EXPECT_TRUE(walk.PlaceCaseRuns({5, 0, 1, 2, 0, -1}, 1, 5, Rows(2, 5)));
    EXPECT_TRUE(walk.PlaceCaseRuns({5, 0, 1, 3, 0, -1}, 1, 2, Rows(3, 2)));
    EXPECT_EQ(drawn, (std::vector<std::string>{"case 2 row 3", "case 2 row 4", "case 3 row 0", "case 3 row 1"}))
        << "the print pass must pass over the units before its page and start case 2 at the page's row 3";
    EXPECT_FALSE(walk.Failed());
    EXPECT_FALSE(walk.Stopped());
}

TEST_F(UnitWalk, AWriterErrorFailsTheWalk) {
    report::PageFlow flow = report::PageFlow::Print(page, surface);
    report::UnitWalk<6> walk(flow, false, {});
    bool group = true;
    EXPECT_FALSE(walk.PlaceUnit({0, 0, -1, -1, -1, -1}, 1, [](graphics::DrawingSurface*, int, bool) { return -1; },
                                group));
    EXPECT_TRUE(walk.Failed()) << "a unit whose writer reports an error must fail the walk";
}

}  // namespace
