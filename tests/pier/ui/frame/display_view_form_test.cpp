// The report preview pane's geometry and drawing, on the recording surface with a report driver
// that numbers its pages: page sizes at the screen's resolution, the scroll factor of long items,
// the A4 fallback without a printer, the grey outside the page column and the page loop. (The view
// lives in pier/ui/preview; the frame's suite runs it, as it links the same library.)

#include "pier/ui/preview/display_view_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/graphics/surface/recording_surface.h"
#include "pier/ui/preview/report_driver.h"

namespace pier::ui {
namespace {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

class NoContext : public FormContext {
public:
    CVelquinDoc& Document() override { throw std::logic_error("no document"); }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override {}
    forms::CancellingOpener opener;
};

// The report driver of the tests: `pages` pages in result display mode; each page is drawn as its
// number at the page origin. Drawing stops (0) after page `lastDrawn` when set.
class NumberingDriver : public ReportDriver {
public:
    explicit NumberingDriver(int pageCount) : pages(pageCount) {}
    void Print() override {}
    void PrintPreview() override {}
    int LayoutDisplayItem(graphics::DrawingSurface&, DisplayPageInfo& info) override {
        ++layouts;
        laidOutPaper = {info.paperWidth, info.paperHeight};
        info.hasPages = 1;
        info.pageCount = pages;
        return 1;
    }
    int DrawDisplayPage(graphics::DrawingSurface& surface, DisplayPageInfo& info, int page) override {
        surface.DrawText("page " + std::to_string(page), {info.originX, info.originY});
        drawn.push_back(page);
        return lastDrawn > 0 && page >= lastDrawn ? 0 : 1;
    }

    int pages;
    int layouts = 0;
    int lastDrawn = 0;
    std::pair<double, double> laidOutPaper{};
    std::vector<int> drawn;
};

PrinterPaper A4Printer() { return {210.0, 297.0, 200.0, 287.0, 5.0, 5.0, 5.0, 5.0}; }

TEST(DisplayViewForm, AnA4PageAt96PixelsPerInchIs793By1122WithA37PixelMargin) {
    NoContext context;
    CDisplayViewForm view(context);
    RecordingSurface screen(graphics::MapMode::Text, 96);
    NumberingDriver driver(1);
    view.Layout(screen, A4Printer(), &driver);
    const DisplayPageInfo& info = view.PageInfo();
    // 210 x 96 / 25.4 = 793.7 and 297 x 96 / 25.4 = 1122.5, truncated; 10 x 96 / 25.4 = 37.8.
    EXPECT_EQ(info.pageWidth, 793);
    EXPECT_EQ(info.pageHeight, 1122);
    EXPECT_EQ(info.columnLeft, 37);
    EXPECT_EQ(info.columnTop, 37);
    EXPECT_EQ(info.columnRight, 37 + 793);
    EXPECT_EQ(info.columnBottom, 37 + 1122);
    EXPECT_EQ(view.Scroll().total, (graphics::Size{793 + 74, 1122 + 74}));
    EXPECT_EQ(driver.layouts, 1);
    EXPECT_EQ(driver.laidOutPaper, (std::pair<double, double>{210.0, 297.0}));
    EXPECT_TRUE(view.IsReady());
}

TEST(DisplayViewForm, ThirtyPagesPassTheScrollLimitAndScrollByAFactorOfTwo) {
    struct Case {
        int pages;
        int factor;
        int totalHeight;
        int line;
    };
    // 29 x 1122 + 74 = 32612 stays below 32768; 30 x 1122 + 74 = 33734: factor 33734 / 32767 + 1 = 2,
    // range 33734 / 2 = 16867, line 1122 / (2 x 20) = 28.
    for (const Case c : {Case{29, 1, 32612, 3261 / 10}, Case{30, 2, 16867, 28}}) {
        NoContext context;
        CDisplayViewForm view(context);
        RecordingSurface screen(graphics::MapMode::Text, 96);
        NumberingDriver driver(c.pages);
        view.Layout(screen, A4Printer(), &driver);
        EXPECT_EQ(view.Scroll().factor, c.factor) << c.pages;
        EXPECT_EQ(view.Scroll().total.height, c.totalHeight) << c.pages;
        EXPECT_EQ(view.Scroll().line.height, c.line) << c.pages;
        EXPECT_EQ(view.PageInfo().columnBottom, 37 + 1122 * c.pages);
    }
    NoContext context;
    CDisplayViewForm view(context);
    RecordingSurface screen(graphics::MapMode::Text, 96);
    NumberingDriver driver(30);
    view.Layout(screen, A4Printer(), &driver);
    EXPECT_EQ(view.Scroll().page.height, 280);
    EXPECT_EQ(view.VerticalPage(600), 300) << "the bar's page is the client height over the factor";
}

TEST(DisplayViewForm, WithoutAPrinterAnEmptyA4PageIsShownLightGrey) {
    NoContext context;
    CDisplayViewForm view(context);
    RecordingSurface screen(graphics::MapMode::Text, 96);
    NumberingDriver driver(3);
    view.Layout(screen, std::nullopt, &driver);
    const DisplayPageInfo& info = view.PageInfo();
    EXPECT_EQ(driver.layouts, 0) << "no layout without a printer";
    EXPECT_EQ(info.hasPages, 0);
    EXPECT_DOUBLE_EQ(info.paperWidth, 210.0);
    EXPECT_DOUBLE_EQ(info.paperHeight, 297.0);
    EXPECT_DOUBLE_EQ(info.printableWidth, 170.0);
    EXPECT_DOUBLE_EQ(info.printableHeight, 257.0);
    EXPECT_DOUBLE_EQ(info.leftOffset, 20.0);
    EXPECT_DOUBLE_EQ(info.topOffset, 20.0);
    EXPECT_EQ(info.pageWidth, 793);

    RecordingSurface window(graphics::MapMode::Text, 96);
    view.Draw(window, {0, 0}, {900, 600}, &driver);
    std::vector<RecordingSurface::Call> fills;
    for (const auto& call : window.Calls())
        if (call.kind == Kind::FillRectangle) fills.push_back(call);
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0].rect, (graphics::Rect{0, 0, 900, 37}));    // above the column
    EXPECT_EQ(fills[0].colour, (graphics::Colour{128, 128, 128}));
    EXPECT_EQ(fills[1].rect, (graphics::Rect{0, 0, 37, 600}));    // left of it
    EXPECT_EQ(fills[2].rect, (graphics::Rect{830, 0, 900, 600}));  // right of it: 37 + 793 = 830
    EXPECT_EQ(fills[3].rect, (graphics::Rect{37, 37, 830, 600}));  // the page area in view
    EXPECT_EQ(fills[3].colour, (graphics::Colour{224, 224, 224}));
    EXPECT_TRUE(driver.drawn.empty());
}

TEST(DisplayViewForm, APrintersPaperIsRoundedToATenthOfAMillimetre) {
    NoContext context;
    CDisplayViewForm view(context);
    RecordingSurface screen(graphics::MapMode::Text, 96);
    NumberingDriver driver(1);
    view.Layout(screen, PrinterPaper{297.04, 419.96, 287.0, 410.0, 4.23, 4.87, 5.0, 5.0}, &driver);
    EXPECT_DOUBLE_EQ(view.PageInfo().paperWidth, 297.0);
    EXPECT_DOUBLE_EQ(view.PageInfo().paperHeight, 420.0);
    EXPECT_DOUBLE_EQ(view.PageInfo().leftOffset, 4.2);
    EXPECT_DOUBLE_EQ(view.PageInfo().topOffset, 4.9);
    EXPECT_EQ(view.PageInfo().pageWidth, 1122) << "A3 across: 297 x 96 / 25.4";
}

// The mended fault: a screen that reports no resolution no longer makes the page height 0 (and the
// page loop divide by it); the page area shows light grey and nothing is laid out.
TEST(DisplayViewForm, AScreenWithoutAResolutionShowsTheLightGreyPageArea) {
    NoContext context;
    CDisplayViewForm view(context);
    RecordingSurface screen(graphics::MapMode::Text, 0);
    NumberingDriver driver(5);
    view.Layout(screen, A4Printer(), &driver);
    EXPECT_EQ(driver.layouts, 0);
    EXPECT_EQ(view.PageInfo().hasPages, 0);
    EXPECT_GT(view.PageInfo().pageHeight, 0);
    RecordingSurface window(graphics::MapMode::Text, 0);
    view.Draw(window, {0, 0}, {900, 700}, &driver);
    bool lightGrey = false;
    for (const auto& call : window.Calls())
        if (call.kind == Kind::FillRectangle && call.colour == graphics::Colour{224, 224, 224}) lightGrey = true;
    EXPECT_TRUE(lightGrey);
    EXPECT_TRUE(driver.drawn.empty());
}

// Scrolled so that the border between pages 2 and 3 is in view: both partial pages are drawn with a
// line between them.
TEST(DisplayViewForm, TheBorderOfTwoPagesShowsBothWithALineBetween) {
    NoContext context;
    CDisplayViewForm view(context);
    RecordingSurface screen(graphics::MapMode::Text, 96);
    NumberingDriver driver(5);
    view.Layout(screen, A4Printer(), &driver);

    RecordingSurface window(graphics::MapMode::Text, 96);
    // The border lies at 37 + 2 x 1122 = 2281; the client shows 2000 to 2600.
    view.Draw(window, {0, 2000}, {900, 600}, &driver);
    EXPECT_EQ(driver.drawn, (std::vector<int>{2, 3}));
    std::vector<RecordingSurface::Call> texts, lines, fills;
    for (const auto& call : window.Calls()) {
        if (call.kind == Kind::DrawText) texts.push_back(call);
        if (call.kind == Kind::DrawLine) lines.push_back(call);
        if (call.kind == Kind::FillRectangle) fills.push_back(call);
    }
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "page 2");
    EXPECT_EQ(texts[0].points[0], (graphics::Point{37, 37 + 1122 - 2000}));
    EXPECT_EQ(texts[1].text, "page 3");
    EXPECT_EQ(texts[1].points[0], (graphics::Point{37, 281}));
    ASSERT_EQ(lines.size(), 2u) << "a line above each page after the first";
    EXPECT_EQ(lines[1].points, (std::vector<graphics::Point>{{37, 281}, {830, 281}}));
    // No strip above or below (the column fills the height); grey left and right; the visible part
    // of the column white.
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].rect, (graphics::Rect{0, 0, 37, 600}));
    EXPECT_EQ(fills[1].rect, (graphics::Rect{830, 0, 900, 600}));
    EXPECT_EQ(fills[2].rect, (graphics::Rect{37, 0, 830, 600}));
    EXPECT_EQ(fills[2].colour, (graphics::Colour{255, 255, 255}));
}

TEST(DisplayViewForm, ThePageLoopStopsWhenTheDriverAnswersZero) {
    NoContext context;
    CDisplayViewForm view(context);
    RecordingSurface screen(graphics::MapMode::Text, 96);
    NumberingDriver driver(5);
    driver.lastDrawn = 2;
    view.Layout(screen, A4Printer(), &driver);
    RecordingSurface window(graphics::MapMode::Text, 96);
    // The whole column of five pages in a tall client.
    view.Draw(window, {0, 0}, {900, 6000}, &driver);
    EXPECT_EQ(driver.drawn, (std::vector<int>{1, 2}));
}

TEST(DisplayViewForm, AFactorScalesTheVerticalScrollPositionAndTheLastPageBoundsTheLoop) {
    NoContext context;
    CDisplayViewForm view(context);
    RecordingSurface screen(graphics::MapMode::Text, 96);
    NumberingDriver driver(30);
    view.Layout(screen, A4Printer(), &driver);
    ASSERT_EQ(view.Scroll().factor, 2);
    RecordingSurface window(graphics::MapMode::Text, 96);
    // Scroll unit 16000 is pixel 32000, on page (32000 - 37) / 1122 + 1 = 29; the client's bottom at
    // 33000 would be page 30.
    view.Draw(window, {0, 16000}, {900, 1000}, &driver);
    EXPECT_EQ(driver.drawn, (std::vector<int>{29, 30}));
    driver.drawn.clear();
    view.Draw(window, {0, 16500}, {900, 1000}, &driver);
    EXPECT_EQ(driver.drawn, (std::vector<int>{30})) << "no page past the last";
}

TEST(DisplayViewForm, NothingIsDrawnBeforeTheLayoutAndNoDriverLeavesTheWhitePage) {
    NoContext context;
    CDisplayViewForm view(context);
    RecordingSurface window(graphics::MapMode::Text, 96);
    view.Draw(window, {0, 0}, {900, 600}, nullptr);
    EXPECT_TRUE(window.Calls().empty() || window.Calls().back().kind == Kind::SetMapMode);

    RecordingSurface screen(graphics::MapMode::Text, 96);
    NumberingDriver driver(2);
    view.Layout(screen, A4Printer(), &driver);
    view.Draw(window, {0, 0}, {900, 600}, nullptr);
    EXPECT_EQ(window.Calls().back().kind, Kind::FillRectangle);
    EXPECT_EQ(window.Calls().back().colour, (graphics::Colour{255, 255, 255}));
}

}  // namespace
}  // namespace pier::ui
