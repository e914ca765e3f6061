// The marker of a check position on a check page's section sketch, drawn onto the recording
// surface; coordinates worked by hand below.

#include "pier/calc/sketch/check_position_marker.h"

#include "common/graphics/surface/recording_surface.h"
#include "common/rc/positions/rc_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace pier::calc {
namespace {

using graphics::RecordingSurface;

// The drawn lines as (x1, y1, x2, y2), sorted: the order of the strokes does not matter.
using Segment = std::array<int, 4>;
std::vector<Segment> Lines(const RecordingSurface& surface) {
    std::vector<Segment> lines;
    for (const auto& call : surface.CallsOf(RecordingSurface::CallKind::DrawLine))
        lines.push_back({call.points.at(0).x, call.points.at(0).y, call.points.at(1).x, call.points.at(1).y});
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(CheckPositionMarker, LineAndArrowsOnTheSectionsSide) {
    CRcPosition position;
    position.m_dDistance = 1.75;
    CheckPositionSketch sketch;
    sketch.centreX = 300;
    sketch.topY = 100;
    sketch.height = 60;
    sketch.pileCut = 0.5;
    sketch.arrowLength = 30;
    sketch.arrowHead = 4.0;
    // Scale 40: the line lies 1.75·40 = 70 from the centre line, its bottom 0.5·40 = 20 above the
    // footing's 160. Heads: strokes 6 long at atan(2/7) (cos 0.96152, sin 0.27472), offsets
    // truncated to (5, 1).
    struct Case {
        int side;
        int selected;
        int x;
        int far;
        int stroke;  // x of the strokes' start
        graphics::Colour colour;
    };
    const Case cases[] = {
        {1, 0, 230, 200, 225, {0, 0, 255}},  // B-B and D-D to the left, the arrows from further left
        {3, 0, 230, 200, 225, {0, 0, 255}},
        {0, 1, 370, 400, 375, {255, 0, 0}},  // to the right, selected in red
        {2, 0, 370, 400, 375, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        sketch.side = c.side;
        RecordingSurface surface;
        ASSERT_EQ(DrawCheckSectionSketch(surface, position, sketch, 40.0, c.selected), 1);
        const auto pens = surface.CallsOf(RecordingSurface::CallKind::SetPen);
        ASSERT_EQ(pens.size(), 1u);
        EXPECT_EQ(pens[0].pen.colour, c.colour);
        EXPECT_EQ(pens[0].pen.width, 0);
        std::vector<Segment> expected = {
            {c.x, 100, c.x, 140},
            {c.far, 100, c.x, 100}, {c.stroke, 99, c.x, 100}, {c.stroke, 101, c.x, 100},
            {c.far, 140, c.x, 140}, {c.stroke, 139, c.x, 140}, {c.stroke, 141, c.x, 140},
        };
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Lines(surface), expected);
    }
}

TEST(CheckPositionMarker, NothingWithoutAScale) {
    CRcPosition position;
    CheckPositionSketch sketch;
    for (double scale : {0.0, -1.0}) {
        RecordingSurface surface;
        EXPECT_EQ(DrawCheckSectionSketch(surface, position, sketch, scale, 0), 0);
        EXPECT_TRUE(surface.Calls().empty());
    }
}

}  // namespace
}  // namespace pier::calc
