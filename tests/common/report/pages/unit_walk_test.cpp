// A print pass of a keyed chapter walk resuming at its page's first unit: the units before it are
// passed over, a case's rows start at the page's row, later cases from their first row.

#include "common/graphics/surface/recording_surface.h"
#include "common/report/layout/report_page.h"
#include "tests/common/report/support/body_page.h"
#include "common/report/pages/page_flow.h"
#include "common/report/pages/print_page_manage_info.h"
#include "common/report/pages/unit_walk.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

class UnitWalk : public testing::Test {
protected:
    UnitWalk() : surface(graphics::MapMode::Text, 127) {
        EXPECT_TRUE(report_test::SetUpBodyPage(page, surface));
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

TEST_F(UnitWalk, DirectionGroupsResumeAtThePagesDirectionAndCase) {
    // Direction 0 has 2 cases, direction 1 has 3; the page starts at direction 1, case 1.
    report::PageFlow flow = report::PageFlow::Print(page, surface);
    report::UnitWalk<6> walk(flow, true, {5, 1, 1, -1, -1, -1});
    const auto counts = [](int d) { return d == 0 ? 2 : 3; };
    EXPECT_TRUE(walk.PlaceDirectionGroups(5, 1, counts, [this](graphics::DrawingSurface* s, int, int d, int c, int) {
        if (s) drawn.push_back("direction " + std::to_string(d) + " case " + std::to_string(c));
        return 10;
    }));
    EXPECT_EQ(drawn, (std::vector<std::string>{"direction 1 case 1", "direction 1 case 2"}))
        << "a group's units must be keyed {section, direction, case} so the page resumes at direction 1, case 1";
}

TEST_F(UnitWalk, AGroupKeysItsUnitsAtTheGivenIndex) {
    // Keys {5, 0, 1, item}: the page starts at item 2 of the state-1 group of direction 0.
    report::PageFlow flow = report::PageFlow::Print(page, surface);
    report::UnitWalk<6> walk(flow, true, {5, 0, 1, 2, -1, -1});
    EXPECT_FALSE(walk.PlaceDirectionStateGroups(5, 1, 3, [this](graphics::DrawingSurface* s, int, int d, int state,
                                                             int item, int) {
        if (s)
            drawn.push_back(std::to_string(d) + "/" + std::to_string(state) + "/" + std::to_string(item));
        return 10;
    }));
    EXPECT_EQ(drawn, (std::vector<std::string>{"0/1/2"}))
        << "the direction-and-state groups must resume at item 2 of direction 0, state 1";
    EXPECT_TRUE(walk.Stopped()) << "the next group (direction 1, state 0) must start a page of its own";
}

// A case of 3 rows that a program fits two at a time.
struct FittedCase {
    int failAt = -1;         // the first row whose fit fails
    bool needsPage = false;  // not even one row fits
    std::vector<std::string> printed;
};

report::UnitWalk<6>::RunWriter FittedRows(const report::ReportPage& page, FittedCase& c) {
    return report::UnitWalk<6>::FittedRuns(
        page,
        [&c](int, const int& first, int& last, int& needsPage, int& error, int) {
            if (first >= 3) return 0;
            if (first == c.failAt) {
                error = 1;
                return 0;
            }
            needsPage = c.needsPage ? 1 : 0;
            last = std::min(first + 1, 2);
            return 1;
        },
        [&c](graphics::DrawingSurface* s, int, int first, int last, int) {
            if (s) c.printed.push_back(std::to_string(first) + "-" + std::to_string(last));
            return 10;
        });
}

TEST_F(UnitWalk, FittedRunsPrintTheRunsTheProgramFits) {
    struct Row {
        const char* what;
        FittedCase kase;
        bool placeBefore;  // a unit placed above, so the case is not first on its page
        std::vector<std::string> printed;
        bool failed;
        bool stopped;
    };
    std::vector<Row> rows = {
        {"rows that fit", {}, false, {"0-1", "2-2"}, false, false},
        {"a failed fit", {2, false, {}}, false, {"0-1"}, true, false},
        {"no row fits below a unit", {-1, true, {}}, true, {}, false, true},
        // The first run goes on its empty page; the next one asks for a page of its own.
        {"no row fits, first on an empty page", {-1, true, {}}, false, {"0-1"}, false, true},
    };
    for (Row& row : rows) {
        report::PageFlow flow = report::PageFlow::Print(page, surface);
        report::UnitWalk<6> walk(flow, false, {});
        if (row.placeBefore) {
            bool group = true;
            walk.PlaceUnit({4, 0, -1, -1, -1, -1}, 1, [](graphics::DrawingSurface*, int, bool) { return 10; }, group);
        }
        walk.PlaceCaseRuns({5, 0, 1, 0, 0, -1}, 1, 3, FittedRows(page, row.kase));
        EXPECT_EQ(row.kase.printed, row.printed) << row.what << ": the runs printed";
        EXPECT_EQ(walk.Failed(), row.failed) << row.what << ": a fit's error must fail the walk, and only that";
        EXPECT_EQ(walk.Stopped(), row.stopped)
            << row.what << ": a run of which no row fits must ask for a new page unless it is first on its page";
    }
}

}  // namespace
