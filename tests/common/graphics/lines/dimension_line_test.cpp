// The dimension line of the device helpers and the page texts.

#include "common/graphics/lines/dimension_line.h"
#include "common/graphics/lines/page_text.h"
#include "common/graphics/surface/recording_surface.h"

#include <gtest/gtest.h>

namespace dimension_line_test {

using graphics::Point;
using graphics::RecordingSurface;
using Kind = graphics::RecordingSurface::CallKind;

// The sixth argument 0 says the point passed in is the line's end, so the call takes the length
// off it and leaves the start there: 500 - 200 = 300. The seventh picks the axis, 1 along x and 0
// along y.
TEST(DimensionLine, APointThatIsTheEndMovesBackToTheStart) {
    RecordingSurface surface;
    Point point{500, 300};
    graphics::DrawDimensionLine(&surface, point, 200, std::nullopt, 0, 0, 1, 3);
    EXPECT_EQ(point, (Point{300, 300}));
    // The line from the start and the fixed heads of 14 by 4.
    const auto lines = surface.CallsOf(Kind::DrawLine);
    // One dimension line plus two strokes for each of the two heads. The start head's stroke runs
    // inward to 300 + 14, the end head's to 500 - 14.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{300, 300}, {500, 300}}));
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{300, 300}, {314, 304}}));
    EXPECT_EQ(lines[4].points, (std::vector<Point>{{500, 300}, {486, 296}}));
    EXPECT_TRUE(surface.CallsOf(Kind::DrawText).empty());  // no label

    Point vertical{10, 400};
    graphics::DrawDimensionLine(nullptr, vertical, 150, "150", 0, 0, 0, 0);  // without a surface only the point moves
    EXPECT_EQ(vertical, (Point{10, 250}));
}

// Here the sixth argument is 1, so the point (100, 200) is already the start and the expected
// positions count from it.
TEST(DimensionLine, LabelPlacement) {
    // Half-width characters 7 wide: "  1500" measures 42 untrimmed, "1500" 28 trimmed.
    struct Case {
        const char* what;
        int length;
        int flags;
        Point expected;
    };
    // The untrimmed 42 decides whether the label counts as longer than the line, while the trimmed
    // 28 places it. At length 30 the trimmed text would fit, yet 0x08 still applies and gives 100
    // + 30 - 28 = 102.
    const Case cases[] = {
        {"centred above", 100, 0, {100 + (100 - 28) / 2, 200 + 20 + 7}},
        {"below with 0x10", 100, 0x10, {100 + 36, 195}},
        {"longer than the line, 0x04 at the start", 40, 0x04, {100, 227}},
        {"longer than the line, 0x08 at the end", 40, 0x08, {100 + 40 - 28, 227}},
        {"longer by its blanks only: still chosen by the untrimmed width", 30, 0x08, {100 + 2, 227}},
        {"0x80 forces the start", 100, 0x80, {100, 227}},
        {"0x100 forces the end", 100, 0x100, {172, 227}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSurface surface;
        Point point{100, 200};
        graphics::DrawDimensionLine(&surface, point, c.length, "  1500", 20, 1, 1, c.flags);
        const auto texts = surface.CallsOf(Kind::DrawText);
        // A failed count ends the whole test, which keeps texts[0] from being read out of an empty
        // list.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "1500");
        EXPECT_EQ(texts[0].points[0], c.expected);
    }
}

TEST(DimensionLine, VerticalLabelsTurnAndTheLabelCanStandAlone) {
    RecordingSurface surface;
    const graphics::Font before{.face = "ＭＳ 明朝", .height = 40};
    surface.SetFont(before);
    Point point{100, 200};
    graphics::DrawDimensionLine(&surface, point, 100, "1500", 20, 1, 0, 0x40);
    const auto texts = surface.CallsOf(Kind::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    // The label is centred along y, 200 + 36 = 236. This 28 is the text's measured width, four
    // characters of 7, and not the font height of 28 checked next.
    EXPECT_EQ(texts[0].points[0], (Point{100 - 20 - 5, 200 + (100 - 28) / 2}));
    EXPECT_EQ(texts[0].font.height, 28);
    EXPECT_EQ(texts[0].font.angle, -900);
    EXPECT_EQ(texts[0].font.face, "ＭＳ　ゴシック");
    EXPECT_TRUE(surface.CallsOf(Kind::DrawLine).empty());  // 0x40: the label only
    // The label is drawn in a font of its own, so the caller's font must be selected again
    // afterwards.
    EXPECT_EQ(surface.GetFont(), before);
}

TEST(PageText, PageNumbers) {
    struct Case {
        int number;
        const char* format;
        bool show;
        bool fullWidth;
        const char* expected;
    };
    // Zero, a negative number and show = false each put two spaces in place of the mark, so "- ?
    // -" ends up with four spaces between its dashes.
    const Case cases[] = {
        {12, "PAGE ?", true, false, "PAGE 12"},
        {12, "PAGE ?", true, true, "PAGE １２"},
        {0, "PAGE ?", true, false, "PAGE   "},   // two spaces for no number
        {12, "PAGE ?", false, false, "PAGE   "},
        {-3, "- ? -", true, false, "-    -"},
        {7, "頁", true, false, "7頁"},           // no mark: the number in front of the format
        {7, "?/?", true, false, "7/?"},          // the first mark only
    };
    for (const Case& c : cases)
        EXPECT_EQ(graphics::FormatPageNumber(c.number, c.format, c.show, c.fullWidth), c.expected) << c.format;
}

TEST(PageText, DoubleByteCharactersCountOnce) {
    // The single-byte letter stands once between the double-byte characters and once after them,
    // so a count that lost step with the byte pairs would show.
    EXPECT_EQ(graphics::CountMbcsChars("柱a基"), 3);
    EXPECT_EQ(graphics::CountMbcsChars("柱基a"), 3);
    EXPECT_EQ(graphics::CountMbcsChars(""), 0);
    EXPECT_EQ(graphics::CountMbcsChars("ｶﾞ"), 2);  // half-width katakana are one byte each
}

}  // namespace dimension_line_test
