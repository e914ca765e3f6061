// Formula lines drawn on the recorder at 10 units per millimetre with a base height of 30: the
// reduced font is trunc(0.6 × 30) = 18 high; every character is 7 units wide.

#include "common/graphics/surface/recording_surface.h"
#include "common/report/markup/exp_format.h"

#include <gtest/gtest.h>

namespace {

using graphics::Point;
using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

TEST(ExpFormatDraw, PlacesEachKindOfPart) {
    RecordingSurface surface(graphics::MapMode::Text, 254);
    const CExpFormat line("@RU[m][3]@MM[][*]@OL[x][y]@RD[q][a]");
    EXPECT_EQ(line.Draw(surface, 100, 200, "ＭＳ 明朝", 30), 49);

    std::vector<std::pair<std::string, Point>> texts;
    for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.emplace_back(call.text, call.points[0]);
    const std::vector<std::pair<std::string, Point>> expected{
        {"m", {100, 200}},
        {"3", {107, 200 - 3}},        // raised: trunc(0.2 × 18) above
        {"x", {121, 200}},            // the cross took 114..121
        {"y", {128, 200}},            // overlined
        {"q", {135, 200}},
        {"a", {142, 200 + 30 - 15}},  // lowered: base − trunc(0.85 × 18)
    };
    EXPECT_EQ(texts, expected);

    std::vector<std::vector<Point>> lines;
    std::vector<int> penWidths;
    for (const auto& call : surface.CallsOf(Kind::DrawLine)) {
        lines.push_back(call.points);
        penWidths.push_back(call.pen.width);
    }
    // Cross about (114 + 7/2, 200 + 30/2) with arms trunc(0.35 × 7) = 2; the overline one unit above.
    const std::vector<std::vector<Point>> expectedLines{
        {{115, 213}, {119, 217}}, {{115, 217}, {119, 213}}, {{128, 199}, {135, 199}}};
    EXPECT_EQ(lines, expectedLines);
    EXPECT_EQ(penWidths, (std::vector<int>{1, 1, 0}));  // the cross 0.15 mm, the overline the thinnest
    EXPECT_EQ(surface.GetPen(), graphics::Pen{});

    // The raised and lowered runs in the reduced font, the rest in the surface's own.
    const auto drawn = surface.CallsOf(Kind::DrawText);
    EXPECT_EQ(drawn[1].font.height, 18);
    EXPECT_EQ(drawn[1].font.face, "ＭＳ 明朝");
    EXPECT_EQ(drawn[5].font.height, 18);
    EXPECT_EQ(drawn[2].font, graphics::Font{});
}

TEST(ExpFormatDraw, MeasuresTheWidestAndTallestPart) {
    RecordingSurface surface(graphics::MapMode::Text, 254);
    const graphics::Size size = CExpFormat("@OL[a][b]c").Measure(surface, "ＭＳ 明朝", 30);
    EXPECT_EQ(size, (graphics::Size{21, 17}));  // the overlined part is one unit higher
}

}  // namespace
