// The page body box, worked by hand for A4 paper (210 × 297 mm) on a 600-dpi printer whose printable
// area leaves 5 mm on every side: 600 / 25.4 = 23.622 units per mm.

#include "common/graphics/surface/recording_surface.h"
#include "common/report/layout/report_page.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace {

using graphics::RecordingSurface;

class PageBox : public testing::Test {
protected:
    PageBox() : surface(graphics::MapMode::Text, 600) { page.SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5)); }

    bool SetupMetrics(report::PrintJob* job = nullptr) { return page.SetupPrintMetrics(surface, format, job); }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    RecordingSurface surface;
    report::ReportPage page;
    CPrintFormInfo format;
};

TEST_F(PageBox, A4At600DpiWithThirtyMillimetreMargins) {
    ASSERT_TRUE(SetupMetrics());
    EXPECT_NEAR(page.UnitsPerMm(), 23.622, 0.001);
    EXPECT_EQ(page.Metrics().linePitch, 100);       // 12 pt × 23.622 × 0.35278
    EXPECT_EQ(page.Metrics().bodyFontHeight, 83);   // 10 pt: 100 × 23.622 × 0.035278 = 83.3
    EXPECT_EQ(page.Metrics().headerHeight, 70);     // 8.5 pt: 70.8
    EXPECT_EQ(page.Metrics().blankWidth, 7);        // the recorder's half-width character
    // Inner margins 25 mm: 25 × 23.622 = 590.55; right 200 − 25 = 175 mm: 4133.9; bottom 287 − 25 =
    // 262 mm: 6188.97.
    EXPECT_EQ(page.PageBox(), (graphics::Rect{590, 590, 4133, 6188}));
    EXPECT_EQ(page.PageOrigin(), (graphics::Point{590, 590}));
    EXPECT_EQ(page.Format().Run().pageBox.bottom, 6188);
    EXPECT_EQ(page.Format().Run().bodyFontHeight, 83);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PageBox, AFooterNeedsTheLinePitchAndAMillimetreAboveTheEdge) {
    format.m_dBottomMargin = 0.0;  // page numbers at the bottom (position 4)
    messages.Script(platform::MessageAnswer::Yes);
    ASSERT_TRUE(SetupMetrics());
    // R1(100 / 23.622 + 0.1) = R1(4.333) = 4.3; + 5 mm edge + 1 mm = 10.3 mm.
    EXPECT_DOUBLE_EQ(page.Format().m_dBottomMargin, 10.3);
    EXPECT_EQ(page.PageBox().bottom, static_cast<int>((287 - 5.3) * 600 / 25.4));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "範囲外のﾏｰｼﾞﾝを自動調整しました\n印刷を続行しますか");
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Question);
}

TEST_F(PageBox, AMarginInsideTheEdgeIsWidenedInTheRunsCopyOnly) {
    format.m_dLeftMargin = 3.0;
    const CPrintFormInfo before = format;
    messages.Script(platform::MessageAnswer::Yes);
    ASSERT_TRUE(SetupMetrics());
    EXPECT_DOUBLE_EQ(page.Format().m_dLeftMargin, 5.0);
    EXPECT_EQ(page.PageBox().left, 0);  // the box starts at the printable edge
    EXPECT_DOUBLE_EQ(format.m_dLeftMargin, 3.0);  // the document keeps its own margin

    report::PrintJob job;
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(SetupMetrics(&job));
    EXPECT_FALSE(job.continuePrinting);
    EXPECT_TRUE(job.aborted);
    EXPECT_FALSE(page.BodyFont().has_value());
    EXPECT_DOUBLE_EQ(format.m_dLeftMargin, before.m_dLeftMargin);
}

TEST_F(PageBox, TheResultPaneWidensWithoutAsking) {
    page.SetOutputModeSource([] { return report::kOutputResultPane; });
    page.SetPanePaper({210, 297, 200, 287, 5, 5, {100, 50}});
    format.m_dLeftMargin = 3.0;
    ASSERT_TRUE(SetupMetrics());
    EXPECT_TRUE(messages.Shown().empty());
    // The pane shows the whole sheet: the box from the paper corner at the page's origin.
    EXPECT_EQ(page.PageBox().left, 100 + static_cast<int>(5.0 * 600 / 25.4));
    EXPECT_EQ(page.PageBox().top, 50 + 708);  // 30 mm = 708.66
}

TEST_F(PageBox, PaperLessMarginsOf140MillimetresPassesAnyLessFails) {
    format.m_dLeftMargin = 35.0;
    format.m_dRightMargin = 35.0;
    EXPECT_TRUE(SetupMetrics());
    format.m_dRightMargin = 35.1;
    report::PrintJob job;
    EXPECT_FALSE(SetupMetrics(&job));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "印刷範囲が小さすぎます。ﾏｰｼﾞﾝを小さくするか大きな用紙を使用してください。");
    EXPECT_FALSE(job.continuePrinting);
    format.m_dRightMargin = 30.0;
    format.m_dTopMargin = 83.6;  // 297 − 83.6 − 30 = 183.4: height is not what fails
    EXPECT_TRUE(SetupMetrics());
    format.m_dTopMargin = 137.1;  // 129.9 mm
    EXPECT_FALSE(SetupMetrics());
}

// The result pane lays its page out on every click in the result tree: the paper that is too small
// for the margins is told once, and again only once the page format has changed (a print run tells
// it every time).
TEST_F(PageBox, TheResultPaneTellsATooSmallPaperOncePerPageFormat) {
    const std::string tooSmall = "印刷範囲が小さすぎます。ﾏｰｼﾞﾝを小さくするか大きな用紙を使用してください。";
    page.SetPanePaper({210, 297, 200, 287, 5, 5, {0, 0}});
    format.m_dLeftMargin = 40.0;  // with a right margin of 40 mm: 130 mm across
    struct Step {
        const char* what;
        double right;
        bool pane;
        bool fits;
        std::size_t shown;  // messages after the step
    };
    const Step steps[] = {
        {"first click", 40.0, true, false, 1},
        {"second click", 40.0, true, false, 1},
        {"tenth click", 40.0, true, false, 1},
        {"format changed, still too small", 45.0, true, false, 2},
        {"and clicked again", 45.0, true, false, 2},
        {"a print run tells it", 45.0, false, false, 3},
        {"a print run tells it again", 45.0, false, false, 4},
        {"the pane after the print runs", 45.0, true, false, 4},
        {"a format that fits", 30.0, true, true, 4},
        {"back to the small one", 45.0, true, false, 5},
    };
    bool pane = true;
    page.SetOutputModeSource([&pane] { return pane ? report::kOutputResultPane : report::kOutputPrinting; });
    for (const Step& step : steps) {
        pane = step.pane;
        format.m_dRightMargin = step.right;
        EXPECT_EQ(SetupMetrics(), step.fits) << step.what;
        EXPECT_EQ(messages.Shown().size(), step.shown) << step.what;
        if (!messages.Shown().empty()) { EXPECT_EQ(messages.Shown().back().text, tooSmall); }
    }
}

TEST_F(PageBox, EvenPagesMirrorWithTheOddEvenDistinction) {
    format.m_bOddEven = 1;
    format.m_dLeftMargin = 40.0;
    format.m_dRightMargin = 20.0;
    ASSERT_TRUE(SetupMetrics());
    EXPECT_EQ(page.PageBox().left, static_cast<int>(35 * 600 / 25.4));  // odd: 40 − 5
    page.ComputePageBox(false);
    // Even: the right margin on the left: 20 − 5 = 15 mm; right edge at 200 − 35 = 165 mm.
    EXPECT_EQ(page.PageBox().left, 354);
    EXPECT_EQ(page.PageBox().right, 3897);
    format.m_bOddEven = 0;
    ASSERT_TRUE(SetupMetrics());
    page.ComputePageBox(false);
    EXPECT_EQ(page.PageBox().left, 826);
}

}  // namespace
