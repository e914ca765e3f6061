// Header, footer, page number and frame around the page body of A4 at 600 dpi with 5 mm edges and
// 30 mm margins: box (590, 590)-(4133, 6188), 1 mm = 23 units, an 8.5-point line 70 units high. The
// recorder sets half-width characters 7 units wide.

#include "common/graphics/surface/recording_surface.h"
#include "common/report/layout/report_page.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

class HeaderFooter : public testing::Test {
protected:
    HeaderFooter() : surface(graphics::MapMode::Text, 600) { page.SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5)); }

    // The format is handed over first because the page works on its own copy, so tests change the
    // format before calling this. Clearing the surface after the set-up leaves only the calls of
    // the header and footer.
    std::vector<RecordingSurface::Call> DrawPage(int pageNumber, bool textsOff = false) {
        EXPECT_TRUE(page.SetupPrintMetrics(surface, format, nullptr));
        report::PrintJob job;
        job.currentPage = pageNumber;
        // The side is chosen by the printed number, not by the count of pages: with a first page
        // number of 2, the first page is an even one.
        page.ComputePageBox(page.GetPrintedPageNumber(job) % 2 != 0);
        surface.Clear();
        page.DrawHeaderFooter(surface, &job, page.PageBox(), textsOff);
        return surface.CallsOf(Kind::DrawText);
    }

    // Declared before the scope that refers to it, so it is destroyed after that scope.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    RecordingSurface surface;
    report::ReportPage page;
    CPrintFormInfo format;
};

TEST_F(HeaderFooter, PlacesHeaderFooterAndPageNumberByTheirCodes) {
    format.m_strHeaderOdd = "HEAD";
    format.m_strFooterOdd = "FOOT";
    format.m_nFooterPosition = 2;      // right
    format.m_nPageNumberPosition = 4;  // bottom centre
    const auto texts = DrawPage(1);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "HEAD");
    // Ends 1 mm above the box: 590 − (23 + 70).
    EXPECT_EQ(texts[0].points[0], (graphics::Point{590, 497}));
    EXPECT_EQ(texts[1].text, "FOOT");
    // Four characters of 7 units are 28 wide and end at the right edge of the box. The text starts
    // 1 mm, 23 units, below the bottom.
    EXPECT_EQ(texts[1].points[0], (graphics::Point{4133 - 28, 6188 + 23}));
    EXPECT_EQ(texts[2].text, "PAGE 1");
    // Six characters are 42 wide: (3543 − 42) / 2 = 1750 in whole units, so the text starts at
    // 2340.
    EXPECT_EQ(texts[2].points[0], (graphics::Point{590 + (4133 - 590 - 42) / 2, 6211}));
}

TEST_F(HeaderFooter, EvenPagesTakeTheEvenTextsAndMirrorTheCodes) {
    format.m_bOddEven = 1;
    format.m_strHeaderOdd = "ODD";
    format.m_strHeaderEven = "EVEN";
    format.m_nPageNumberPosition = 3;  // bottom left, becomes bottom right
    format.m_nFirstPageNumber = 2;     // the first page prints 2
    const auto texts = DrawPage(1);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "EVEN");
    EXPECT_EQ(texts[0].points[0].x, page.PageBox().right - 28);  // left becomes right
    EXPECT_EQ(texts[1].text, "PAGE 2");
    EXPECT_EQ(texts[1].points[0].x, page.PageBox().right - 42);
}

// Page 1 prints as 0 and loses its header as well as its number. Page 2 prints as 1 and has both.
TEST_F(HeaderFooter, NothingOnAPageNumberedBelowOne) {
    format.m_strHeaderOdd = "HEAD";
    format.m_nFirstPageNumber = 0;
    EXPECT_TRUE(DrawPage(1).empty());
    EXPECT_EQ(DrawPage(2).size(), 2u);
}

TEST_F(HeaderFooter, CoverAndContentsPagesCarryOnlyTheNumber) {
    format.m_strHeaderOdd = "HEAD";
    format.m_strFooterOdd = "FOOT";
    const auto texts = DrawPage(1, true);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "PAGE 1");
}

TEST_F(HeaderFooter, HeaderFontsAreMadeInWholePointsAndPlacedWithTheirOwnHeight) {
    format.m_strHeaderOdd = "HEAD";
    // Without the page number the header is the only text left to check.
    format.m_bPageNumbering = 0;
    DrawPage(1);
    const auto texts = surface.CallsOf(Kind::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    // 8 points at 600 dpi: 66 units (8 × 600 / 72 = 66.7), not the 70 of 8.5 points ...
    EXPECT_EQ(texts[0].font.height, 66);
    EXPECT_EQ(texts[0].font.face, "ＭＳ 明朝");
    // ... while the line ends 1 mm above the box by the 8.5-point height.
    EXPECT_EQ(texts[0].points[0].y, 590 - 23 - 70);
}

class PageFrame : public HeaderFooter {
protected:
    // The lines and outlines drawn.
    std::vector<RecordingSurface::Call> Frame(int style, int width, bool preview) {
        // The width is in tenths of a millimetre, so 5 is 0.5 mm.
        format.m_nFrameStyle = style;
        format.m_nFrameWidth = width;
        EXPECT_TRUE(page.SetupPrintMetrics(surface, format, nullptr));
        surface.Clear();
        page.DrawPageFrame(surface, preview);
        std::vector<RecordingSurface::Call> drawn;
        for (const auto& call : surface.Calls())
            if (call.kind == Kind::DrawLine || call.kind == Kind::DrawPolyline) drawn.push_back(call);
        // Drawing the frame must put the default pen back, or whatever is drawn next would inherit
        // the frame's pen.
        EXPECT_EQ(surface.GetPen(), graphics::Pen{});
        return drawn;
    }
};

TEST_F(PageFrame, StylesNoneLinesAndBox) {
    EXPECT_TRUE(Frame(0, 5, false).empty());
    // Without a frame the preview still outlines the body box, in a thin coloured pen that never
    // appears in print. Five points close the rectangle, the last repeating the first.
    const auto outline = Frame(0, 5, true);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].pen, (graphics::Pen{{0, 255, 255}, 0, graphics::LineStyle::Solid}));
    EXPECT_EQ(outline[0].points.size(), 5u);

    // Style 1 draws only the top and bottom edges, as two separate lines; style 2 draws all four
    // sides as one closed outline.
    const auto lines = Frame(1, 5, false);  // 0.5 mm: 11.8 → 11 units
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen, (graphics::Pen{{0, 0, 0}, 11, graphics::LineStyle::Solid}));
    EXPECT_EQ(lines[0].points, (std::vector<graphics::Point>{{590, 590}, {4133, 590}}));
    EXPECT_EQ(lines[1].points, (std::vector<graphics::Point>{{590, 6188}, {4133, 6188}}));

    const auto box = Frame(2, 0, false);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].pen.width, 0);
    EXPECT_EQ(box[0].points, (std::vector<graphics::Point>{{590, 590}, {4133, 590}, {4133, 6188}, {590, 6188}, {590, 590}}));
}

}  // namespace
