// The cover page's elements drawn on the recorder: places in device units from the paper's corner,
// spread texts and their bars, the seal-box frame, pictures, the drawing order and the selection
// mark, bitmap files, and the date line of the default cover page.
//
// The recorder measures a half-width character 7 units wide and every text 16 units high; the
// drawings run at 10 units a millimetre from the paper's corner at (100, 200), so a place of v mm
// lies at corner + trunc(10 v).

#include "common/report/cover/text_element.h"
#include "common/report/cover/text_element_picture.h"
#include "common/report/cover/text_element_root.h"
#include "common/report/cover/text_element_signet.h"
#include "common/graphics/surface/recording_surface.h"
#include "platform/core/message_service.h"
#include "support/bmp_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace cover_drawing_test {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

constexpr int kOriginX = 100, kOriginY = 200;
constexpr double kUnitsPerMm = 10.0;

std::vector<RecordingSurface::Call> Texts(const RecordingSurface& surface) { return surface.CallsOf(Kind::DrawText); }

TEST(CoverDrawing, ATextStandsAtTheCornerPlusItsTruncatedPlaceAndKeepsItsRectangle) {
    RecordingSurface surface(graphics::MapMode::Text, 600);
    CTextElement text;
    text.m_strText = "ABC";
    text.m_dX = 12.34;  // 123.4 units: 123
    text.m_dY = 5.09;   // 50.9: 50
    text.m_font.m_nColour = 0x0000FF;
    surface.SetTextColour({1, 2, 3});
    text.Draw(surface, kOriginX, kOriginY, 1.0, kUnitsPerMm, true, false);
    const auto drawn = Texts(surface);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].points[0], (graphics::Point{223, 250}));
    EXPECT_EQ(drawn[0].colour, (graphics::Colour{255, 0, 0})) << "the record's colour";
    // 600 dpi: 10 pt is trunc(600 × 100 / 720) = 83 units high.
    EXPECT_EQ(drawn[0].font.height, 83);
    EXPECT_EQ(text.m_drawnRect, (DrawnRect{223, 250, 223 + 21, 250 + 16}));
    EXPECT_EQ(surface.GetTextColour(), (graphics::Colour{1, 2, 3})) << "the colour before comes back";

    // Measured only: the rectangle without a drawing; a font scale halves the size.
    surface.Clear();
    text.m_dX = 0.0;
    text.Draw(surface, kOriginX, kOriginY, 0.5, kUnitsPerMm, false, false);
    EXPECT_TRUE(Texts(surface).empty());
    EXPECT_EQ(text.m_drawnRect.left, kOriginX);
    EXPECT_EQ(text.m_font.m_nSize, 100) << "the stored size stays";
    EXPECT_EQ(surface.CallsOf(Kind::SetFont).front().font.height, 41);
}

TEST(CoverDrawing, SpreadCharactersStartAtTheLeftEdgeAndTheLastEndsAtTheRightOne) {
    struct Case {
        const char* text;
        double widthMm;
        std::vector<int> x;  // where each character is drawn, from the left edge at 100
    };
    const Case cases[] = {
        {"A", 10.0, {100}},
        // 100 units wide, 14 of text: the gap 86 puts B at 193, ending at 200.
        {"AB", 10.0, {100, 193}},
        // 1 mm for 21 units of text: gap (10 - 21) / 2 = -5 (truncated): the characters overlap.
        {"ABC", 1.0, {100, 102, 104}},
        // 4 characters over 20 mm: gap (200 - 28) / 3 = 57.
        {"ABCD", 20.0, {100, 164, 228, 292}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RecordingSurface surface(graphics::MapMode::Text, 600);
        CTextElement text;
        text.m_strText = c.text;
        text.m_bSpread = 1;
        text.m_dSpreadWidth = c.widthMm;
        text.Draw(surface, kOriginX, kOriginY, 1.0, kUnitsPerMm, true, false);
        std::vector<int> x;
        for (const auto& call : Texts(surface)) x.push_back(call.points[0].x);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(text.m_drawnRect.right, kOriginX + static_cast<int>(c.widthMm * kUnitsPerMm));
    }
}

TEST(CoverDrawing, ASpreadTextDrawsItsUnderlineAndStrikeOutAsBarsAcrossTheWidth) {
    RecordingSurface surface(graphics::MapMode::Text, 600);
    CTextElement text;
    text.m_strText = "設計";
    text.m_bSpread = 1;
    text.m_dSpreadWidth = 30.0;
    text.m_font.m_nSize = 300;
    text.m_font.m_bUnderline = 1;
    text.m_font.m_bStrikeOut = 1;
    text.Draw(surface, kOriginX, kOriginY, 1.0, kUnitsPerMm, true, false);
    for (const auto& call : Texts(surface)) {
        EXPECT_FALSE(call.font.underline) << "the font itself carries no underline";
        EXPECT_FALSE(call.font.strikeOut);
    }
    const auto bars = surface.CallsOf(Kind::DrawRectangle);
    ASSERT_EQ(bars.size(), 2u);
    // Underline of 30 pt: t = (300 - 61) / 100 + 1 = 3, on the text's bottom (200 + 16).
    EXPECT_EQ(bars[0].rect, (graphics::Rect{100, 213, 400, 216}));
    EXPECT_EQ(bars[0].brush.style, graphics::FillStyle::Solid);
    // Strike-out: 6/10 of the height down (9), 2 thick up to 37 pt.
    EXPECT_EQ(bars[1].rect, (graphics::Rect{100, 209, 400, 211}));

    // Not spread: the font underlines itself, no bars.
    surface.Clear();
    text.m_bSpread = 0;
    text.Draw(surface, kOriginX, kOriginY, 1.0, kUnitsPerMm, true, false);
    EXPECT_TRUE(surface.CallsOf(Kind::DrawRectangle).empty());
    EXPECT_TRUE(Texts(surface).at(0).font.underline);
}

TEST(CoverDrawing, ANewSealBoxFrameIsOutlinedInsideItsBoxWithTheFirstTitleCentred) {
    RecordingSurface surface(graphics::MapMode::Text, 600);
    CTextElementSignet frame;
    frame.m_dX = 20.0;
    frame.m_dY = 30.0;
    frame.Draw(surface, kOriginX, kOriginY, 1.0, kUnitsPerMm, true, false);
    // 56.0 x 20.0 mm.
    EXPECT_EQ(frame.m_drawnRect, (DrawnRect{300, 500, 860, 700}));
    const auto rectangles = surface.CallsOf(Kind::DrawRectangle);
    ASSERT_EQ(rectangles.size(), 1u);
    // A 0.3 mm pen (3 units) whose stroke stays inside the box.
    const int a = rectangles[0].pen.width;
    EXPECT_EQ(a, 3);
    EXPECT_GE(rectangles[0].rect.left - a / 2, 300);
    EXPECT_GE(rectangles[0].rect.top - a / 2, 500);
    EXPECT_LE(rectangles[0].rect.right + (a - a / 2), 860);
    EXPECT_LE(rectangles[0].rect.bottom + (a - a / 2), 700);

    // The title row's line and the three lines between the four 14 mm columns.
    const auto lines = surface.CallsOf(Kind::DrawLine);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].points, (std::vector<graphics::Point>{{300, 570}, {860, 570}}));
    EXPECT_EQ(lines[1].points, (std::vector<graphics::Point>{{440, 500}, {440, 700}}));
    EXPECT_EQ(lines[3].points[0].x, 720);

    // "設計" (28 x 16) in the first title cell, which begins inside the outline: x from 303, 137
    // wide: 303 + (137 - 28) / 2 = 357; y 503 + (70 - 3 - 16) / 2 = 528.
    const auto titles = Texts(surface);
    ASSERT_EQ(titles.size(), 4u);
    EXPECT_EQ(titles[0].text, "設計");
    EXPECT_EQ(titles[0].points[0], (graphics::Point{357, 528}));
    // An empty title of an inner column stands in the middle of its cell: 440 + 140 / 2.
    EXPECT_EQ(titles[1].points[0].x, 510);
}

TEST(CoverDrawing, APictureFillsItsBox) {
    RecordingSurface surface(graphics::MapMode::Text, 600);
    CTextElementPicture picture;
    const test_support::LeBytes bytes = test_support::BmpFile({.width = 4, .height = 2, .bitCount = 24});
    std::istringstream file(std::string(bytes.bytes().begin(), bytes.bytes().end()));
    ASSERT_EQ(picture.m_bitmap.Read(file), 1);
    picture.m_dX = 5.0;
    picture.m_dY = 6.0;
    picture.m_dWidth = 30.0;
    picture.m_dHeight = 20.0;
    picture.Draw(surface, kOriginX, kOriginY, 1.0, kUnitsPerMm, true, false);
    const auto bitmaps = surface.CallsOf(Kind::DrawBitmap);
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_EQ(bitmaps[0].rect, (graphics::Rect{150, 260, 450, 460}));
    EXPECT_EQ(bitmaps[0].imageSize, (graphics::Size{4, 2}));
    EXPECT_EQ(picture.m_drawnRect, (DrawnRect{150, 260, 450, 460}));
}

TEST(CoverDrawing, ThePageIsDrawnFromTheTailUpAndOnlyTheSelectedElementIsMarked) {
    RecordingSurface surface(graphics::MapMode::Text, 600);
    CTextElementRoot root;
    root.DrawAll(surface, kOriginX, kOriginY, 1.0, kUnitsPerMm, nullptr);
    EXPECT_TRUE(surface.DrawingCalls().empty()) << "an empty page draws nothing";

    for (const char* word : {"top", "middle", "bottom"}) {
        auto text = std::make_unique<CTextElement>();
        text->m_strText = word;
        root.AddTail(std::move(text));
    }
    const CTextElementBase* middle = root.Elements()[1].get();
    EXPECT_EQ(root.PrepareAll(), 1);
    root.DrawAll(surface, kOriginX, kOriginY, 1.0, kUnitsPerMm, middle);
    EXPECT_EQ(root.ReleaseAll(), 1);
    std::vector<std::string> order;
    for (const auto& call : Texts(surface)) order.push_back(call.text);
    EXPECT_EQ(order, (std::vector<std::string>{"bottom", "middle", "top"}));
    // The selection mark: a dotted frame over the middle element's rectangle, drawn, not inverted.
    const auto marks = surface.CallsOf(Kind::DrawRectangle);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].pen.style, graphics::LineStyle::Dot);
    EXPECT_EQ(marks[0].brush.style, graphics::FillStyle::None);
    const DrawnRect& r = middle->m_drawnRect;
    EXPECT_EQ(marks[0].rect, (graphics::Rect{r.left, r.top, r.right, r.bottom}));
}

TEST(CoverDrawing, ABitmapFileSizesThePictureByTheSurfacesMillimetres) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("zw-cover-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const test_support::LeBytes bytes = test_support::BmpFile({.width = 120, .height = 60, .bitCount = 24});
    std::ofstream(folder / "logo.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.bytes().data()), static_cast<std::streamsize>(bytes.bytes().size()));
    std::ofstream(folder / "text.bmp") << "not a bitmap";

    // 600 dpi: a pixel is 25.4 / 600 mm; 120 pixels are 5.08 mm.
    RecordingSurface surface(graphics::MapMode::Text, 600);
    CTextElementPicture picture;
    ASSERT_EQ(picture.LoadBitmapFile(surface, folder / "logo.bmp"), 1);
    EXPECT_NEAR(picture.m_dWidth, 5.08, 1e-9);
    EXPECT_NEAR(picture.m_dHeight, 2.54, 1e-9);
    EXPECT_FALSE(picture.m_bitmap.IsEmpty());

    EXPECT_EQ(picture.LoadBitmapFile(surface, folder / "missing.bmp"), 0);
    EXPECT_EQ(picture.LoadBitmapFile(surface, folder / "text.bmp"), 0);
    EXPECT_NEAR(picture.m_dWidth, 5.08, 1e-9) << "a refused file changes nothing";
    EXPECT_EQ(messages.Shown().size(), 1u) << "the reader says why it refused the text";
    std::filesystem::remove_all(folder);
}

TEST(CoverDrawing, TheDisplayFontOfATextKeepsItsUnderlineAndTakesItsColour) {
    RecordingSurface surface(graphics::MapMode::Text, 600);
    CTextElement text;
    text.m_font.m_bUnderline = 1;
    text.m_font.m_nColour = 0xFF0000;
    const graphics::Font font = text.CreateDisplayFont(surface);
    EXPECT_TRUE(font.underline);
    EXPECT_EQ(surface.GetTextColour(), (graphics::Colour{0, 0, 255}));
}

// The default cover page's date line follows the era of its month: 令和 from May 2019 (year − 2018),
// 平成 before (year − 1988).
TEST(CoverDrawing, TheDateLineNamesTheEraOfItsMonth) {
    struct Case {
        CoverDate date;
        const char* line;
    };
    const Case cases[] = {
        {{2019, 4}, "平成３１年４月"},
        {{2019, 5}, "令和１年５月"},
        {{2020, 1}, "令和２年１月"},
        {{2025, 12}, "令和７年１２月"},
        {{2005, 3}, "平成１７年３月"},
    };
    for (const Case& c : cases) {
        CTextElementRoot root;
        RecordingSurface surface(graphics::MapMode::Text, 600);
        root.BuildDefaultCoverPage(surface, CoverArea{210.0, 30.0, 30.0, 297.0, 30.0, 30.0}, c.date);
        const auto& date = dynamic_cast<const CTextElement&>(*root.Elements()[2]);
        EXPECT_EQ(date.m_strText, c.line);
    }
}

}  // namespace cover_drawing_test
