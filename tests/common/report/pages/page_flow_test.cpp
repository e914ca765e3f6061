// The measure and print passes over a chapter's units on a page body 1000 units high that starts its
// content at 10 (2 mm at 5 units per mm).

#include "common/graphics/surface/recording_surface.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/page_flow.h"
#include "common/report/pages/print_page_manage_root.h"
#include "tests/common/report/support/body_page.h"

#include <gtest/gtest.h>

namespace {

using graphics::RecordingSurface;
using report::Placement;

class PageFlow : public testing::Test {
protected:
    PageFlow() : surface(graphics::MapMode::Text, 127) {
        // 5 units per millimetre; a body of 200 mm between the top and bottom margins.
        EXPECT_TRUE(report_test::SetUpBodyPage(page, surface));
        EXPECT_EQ(page.GetPageHeight(), 1000);
        record.m_nChapterIndex = 4;
    }

    // Units of the given heights; unit i starts at section i.
    std::vector<int> Paginate(const std::vector<int>& heights) {
        report::PageFlow flow = report::PageFlow::Paginate(page, pages, record);
        for (std::size_t i = 0; i < heights.size(); ++i) {
            report::UnitStart start;
            start.section = static_cast<int>(i);
            const int h = heights[i];
            EXPECT_NE(flow.Place(start, [h](graphics::DrawingSurface*, int, bool) { return h; }), Placement::Error);
        }
        std::vector<int> starts;
        CPrintPageManageInfo p;
        for (int n = 0; pages.GetPage(n, p); ++n) starts.push_back(p.m_nStartSection);
        return starts;
    }

    // Draws the page that starts at `first`; returns the units drawn and their y.
    std::vector<std::pair<int, int>> Print(const std::vector<int>& heights, int first) {
        std::vector<std::pair<int, int>> drawn;
        report::PageFlow flow = report::PageFlow::Print(page, surface);
        for (int i = first; i < static_cast<int>(heights.size()); ++i) {
            const int h = heights[static_cast<std::size_t>(i)];
            const Placement placed = flow.Place({}, [&, h, i](graphics::DrawingSurface* s, int y, bool) {
                if (s) drawn.emplace_back(i, y);
                return h;
            });
            if (placed == Placement::PageFull) break;
        }
        return drawn;
    }

    RecordingSurface surface;
    report::ReportPage page;
    CPrintPageManageRoot pages;
    CPrintPageManageInfo record;
};

TEST_F(PageFlow, RoomEqualToTheHeightKeepsTheUnitOnThePage) {
    // 10 + 500 + 490 = 1000: the room below 510 is 490.
    EXPECT_EQ(Paginate({500, 490, 10}), (std::vector<int>{0, 2}));
    pages.RemoveAllPages();
    EXPECT_EQ(Paginate({500, 491, 10}), (std::vector<int>{0, 1}));
    CPrintPageManageInfo p;
    pages.GetPage(1, p);
    EXPECT_EQ(p.m_nChapterIndex, 4);
    EXPECT_EQ(Print({500, 490, 10}, 0), (std::vector<std::pair<int, int>>{{0, 10}, {1, 510}}));
}

TEST_F(PageFlow, UnitsOfNoHeightAreSkippedAndErrorsStop) {
    EXPECT_EQ(Paginate({0, 0, 100}), (std::vector<int>{2}));
    report::PageFlow flow = report::PageFlow::Paginate(page, pages, record);
    EXPECT_EQ(flow.Place({}, [](graphics::DrawingSurface*, int, bool) { return -1; }), Placement::Error);
}

TEST_F(PageFlow, AUnitTallerThanTheBodyIsDrawnOnAPageOfItsOwnClippedToTheBody) {
    const std::vector<int> units{300, 1500, 200};
    EXPECT_EQ(Paginate(units), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Print(units, 1), (std::vector<std::pair<int, int>>{{1, 10}}));
    const auto clips = surface.CallsOf(RecordingSurface::CallKind::SetClipRect);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].rect, page.PageBox());
    EXPECT_EQ(surface.CallsOf(RecordingSurface::CallKind::ResetClip).size(), 1u);
    EXPECT_EQ(Print(units, 2), (std::vector<std::pair<int, int>>{{2, 10}}));
}

TEST_F(PageFlow, TheFirstOnPageFlagAndANewPageByTheChaptersRule) {
    std::vector<std::pair<int, bool>> measured;  // (unit, first) as the writer saw it
    report::PageFlow flow = report::PageFlow::Paginate(page, pages, record);
    for (int i = 0; i < 3; ++i) {
        report::UnitStart start;
        start.section = i;
        start.positions[0] = 10 * i;
        flow.Place(start, [&, i](graphics::DrawingSurface*, int, bool first) {
            measured.emplace_back(i, first);
            return first ? 100 : 130;  // two blank lines above a unit that is not first
        }, i == 2);
    }
    EXPECT_EQ(measured, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, false}, {2, true}}));
    CPrintPageManageInfo p;
    ASSERT_TRUE(pages.GetPage(1, p));
    EXPECT_EQ(p.m_nStartSection, 2);
    EXPECT_EQ(p.Position(1), 20);
    EXPECT_EQ(flow.PageIndex(), 1);
    EXPECT_EQ(flow.Y(), 110);
}

TEST(FitRun, PlacesTheRowsThatFitAndTheFirstOneOnAnEmptyPage) {
    const auto rows = [](int first, int last) { return 50 * (last - first + 1); };
    EXPECT_EQ(report::FitRun(3, 10, 175, false, rows), 5);  // rows 3..5 take 150
    EXPECT_EQ(report::FitRun(3, 10, 1000, false, rows), 10);
    EXPECT_EQ(report::FitRun(3, 10, 40, false, rows), 2);   // not even one: a new page
    EXPECT_EQ(report::FitRun(3, 10, 40, true, rows), 3);    // ... but one on an empty page
}

}  // namespace

namespace {

// A heading of 100 followed by a table whose first run is 200: at y = 701 the heading alone fits
// (room 299) but not with its table, so it opens the next page in both passes; at 700 both fit.
class PageFlowCompanion : public PageFlow {
protected:
    std::vector<int> PaginateWithCompanion(int before) {
        pages.RemoveAllPages();
        report::PageFlow flow = report::PageFlow::Paginate(page, pages, record);
        report::UnitStart start;
        start.section = 0;
        EXPECT_EQ(flow.Place(start, [before](graphics::DrawingSurface*, int, bool) { return before; }), Placement::Placed);
        start.section = 1;
        EXPECT_EQ(flow.PlaceWithCompanion(start, [](graphics::DrawingSurface*, int, bool) { return 100; }, 200),
                  Placement::Placed);
        std::vector<int> starts;
        CPrintPageManageInfo p;
        for (int n = 0; pages.GetPage(n, p); ++n) starts.push_back(p.m_nStartSection);
        return starts;
    }
};

TEST_F(PageFlowCompanion, AHeadingGoesOverWhenItsCompanionDoesNotFitWithIt) {
    EXPECT_EQ(PaginateWithCompanion(690), (std::vector<int>{0}));     // 10 + 690 + 300 = 1000
    EXPECT_EQ(PaginateWithCompanion(691), (std::vector<int>{0, 1}));
    // The print pass breaks at the same unit.
    report::PageFlow flow = report::PageFlow::Print(page, surface);
    EXPECT_EQ(flow.Place({}, [](graphics::DrawingSurface*, int, bool) { return 691; }), Placement::Placed);
    EXPECT_EQ(flow.PlaceWithCompanion({}, [](graphics::DrawingSurface*, int, bool) { return 100; }, 200),
              Placement::PageFull);
    // On an empty page the heading goes on whatever its companion.
    report::PageFlow fresh = report::PageFlow::Print(page, surface);
    EXPECT_EQ(fresh.PlaceWithCompanion({}, [](graphics::DrawingSurface*, int, bool) { return 100; }, 5000),
              Placement::Placed);
}

}  // namespace
