// The device helpers: pens by line type, arrow heads, the filled polygon and the arc mark.
//
// Arrow heads worked by hand: a head of size 10 has strokes 15 long at α = atan(2/7), so
// cos α = 7/√53 = 0.961524 and sin α = 2/√53 = 0.274721; a stroke along a horizontal line is offset
// by trunc(15 × 0.961524) = trunc(14.42) = 14 and trunc(15 × 0.274721) = trunc(4.12) = 4.

#include "common/graphics/lines/device_lines.h"
#include "common/graphics/surface/recording_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace device_lines_test {

using graphics::Point;
using graphics::RecordingSurface;
using Kind = graphics::RecordingSurface::CallKind;
using Lines = std::vector<std::vector<Point>>;

Lines LinesOf(const RecordingSurface& surface) {
    Lines lines;
    for (const auto& call : surface.CallsOf(Kind::DrawLine)) lines.push_back(call.points);
    return lines;
}

TEST(DeviceLines, ArrowHeads) {
    struct Case {
        const char* what;
        Point a, b;
        int flags;
        Lines expected;
    };
    const Case cases[] = {
        {"no heads", {0, 0}, {100, 0}, 0, {{{0, 0}, {100, 0}}}},
        {"head at the second point", {0, 0}, {100, 0}, 2,
         {{{0, 0}, {100, 0}}, {{86, -4}, {100, 0}}, {{86, 4}, {100, 0}}}},
        {"head at the first point, pointing away from the second", {0, 0}, {100, 0}, 1,
         {{{0, 0}, {100, 0}}, {{14, 4}, {0, 0}}, {{14, -4}, {0, 0}}}},
        {"both heads on a vertical line", {0, 0}, {0, 50}, 3,
         // θ = 90°: offsets (trunc(15 cos(90°±α)), trunc(15 sin(90°±α))) = (∓4, 14)
         {{{0, 0}, {0, 50}}, {{-4, 14}, {0, 0}}, {{4, 14}, {0, 0}}, {{4, 36}, {0, 50}}, {{-4, 36}, {0, 50}}}},
        {"inward: stubs of 3 outside each point, heads pointing in, no segment", {0, 0}, {100, 0}, 0x20 | 1 | 2,
         {{{-3, 0}, {0, 0}}, {{103, 0}, {100, 0}}, {{114, 4}, {100, 0}}, {{114, -4}, {100, 0}},
          {{-14, -4}, {0, 0}}, {{-14, 4}, {0, 0}}}},
        {"equal points draw nothing", {7, 7}, {7, 7}, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSurface surface;
        graphics::DrawArrowLineDC(&surface, c.a.x, c.a.y, c.b.x, c.b.y, 10.0, c.flags);
        EXPECT_EQ(LinesOf(surface), c.expected);
    }
    graphics::DrawArrowLineDC(nullptr, 0, 0, 10, 10, 10.0, 3);  // a measuring pass: nothing, no crash
}

TEST(DeviceLines, HeadsAtAGivenAngleOnlyDrawTheHeads) {
    RecordingSurface surface;
    graphics::DrawArrowHeadsAtAngle(&surface, 0.0, 50, 50, 50, 50, 10.0, 1);
    EXPECT_EQ(LinesOf(surface), (Lines{{{64, 54}, {50, 50}}, {{64, 46}, {50, 50}}}));
}

TEST(DeviceLines, PensByLineType) {
    struct Case {
        int type;
        graphics::Pen expected;
    };
    const graphics::Colour red{255, 0, 0};
    const Case cases[] = {
        {0, {red, 5, graphics::LineStyle::Solid}},
        {1, {red, 0, graphics::LineStyle::DashDot}},
        {2, {red, 0, graphics::LineStyle::Dash}},
        {3, {red, 0, graphics::LineStyle::Dot}},  // dotted lines one pixel wide whatever the width
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        const graphics::Pen before = surface.GetPen();
        EXPECT_EQ(graphics::SelectLinePen(surface, c.type, 5, red), before);
        EXPECT_EQ(surface.GetPen(), c.expected) << c.type;
    }
}

TEST(DeviceLines, FilledPolygonsWindAndPutTheBrushBack) {
    RecordingSurface surface;
    const std::array<Point, 4> star{Point{0, 0}, Point{10, 10}, Point{10, 0}, Point{0, 10}};
    EXPECT_EQ(graphics::FillPolygonDC(surface, star, {255, 255, 0}), 1);
    const auto polygons = surface.CallsOf(Kind::DrawPolygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].fillMode, graphics::FillMode::Winding);
    EXPECT_EQ(polygons[0].brush, (graphics::Brush{{255, 255, 0}, graphics::FillStyle::Solid}));
    EXPECT_EQ(surface.GetBrush(), graphics::Brush{});
    EXPECT_EQ(surface.GetFillMode(), graphics::FillMode::Alternate);
}

TEST(DeviceLines, ArcMark) {
    // Half the size below 0.0001 draws nothing; 0.0002 is just enough.
    RecordingSurface surface;
    graphics::DrawArcMark(surface, 1000.0, 0.0001, 0, 0);
    EXPECT_TRUE(surface.CallsOf(Kind::DrawArc).empty());
    graphics::DrawArcMark(surface, 1000.0, 0.0002, 0, 0);
    EXPECT_EQ(surface.CallsOf(Kind::DrawArc).size(), 3u);

    // Size 2 at scale 100, by hand: r = 0.5 / sin 60° = 0.57735; H = trunc(2 × 0.5 × 100 × 0.5) = 50,
    // R = trunc(57.735) = 57, E = trunc(57.735 × 0.5) = 28. The arcs of the first two centres end on
    // points at 210° and 330°: (±trunc(57 cos 30°), trunc(-57 × 0.5)) = (∓49, -28) from the centre.
    surface.Clear();
    graphics::DrawArcMark(surface, 100.0, 2.0, 1000, 500);
    const auto arcs = surface.CallsOf(Kind::DrawArc);
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_EQ(arcs[0].rect, (graphics::Rect{950 - 57, 528 - 57, 950 + 57, 528 + 57}));
    EXPECT_EQ(arcs[0].points, (std::vector<Point>{{950 - 49, 528 - 28}, {950 + 49, 528 - 28}}));
    EXPECT_EQ(arcs[1].rect, (graphics::Rect{1050 - 57, 528 - 57, 1050 + 57, 528 + 57}));
    EXPECT_EQ(arcs[2].rect, (graphics::Rect{1050 - 57, 472 - 57, 1050 + 57, 472 + 57}));
    // 30° and 150° about the third centre: (±49, +28).
    EXPECT_EQ(arcs[2].points, (std::vector<Point>{{1050 + 49, 472 + 28}, {1050 - 49, 472 + 28}}));
}

}  // namespace device_lines_test
