// The footing sketch of the small abutments laid out in a device rectangle and drawn on the
// recording surface. Layout values by hand: the one-step footing is 6 m along the step, LF 7 m
// across it and 1.5 m high; margin C 10, text height 10 (without dimensions: top room
// C + 4·D = 50, bottom room 6·D + C + 0.5·D = 75, side room 2C + 2D = 40).

#include "abutment/calc/sketch/footing_sketch.h"

#include "abutment/calc/sketch/pile_draw_build.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/graphics/surface/coordinates.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/geometry/step_footing_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace abutment::calc {
namespace {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

struct LayoutCase {
    std::string name;
    int direction;
    int width;
    int height;
    double scale;
    int left, right, top, bottom, wallCentre;
    std::array<int, 2> faces;
    std::array<int, 2> faceTops;
};

TEST(FootingSketch, LayoutFitsTheSectionAndPlacesTheWall) {
    const std::vector<LayoutCase> cases = {
        // Wide and low: (1000 − 40)/6 = 160 across, (200 − 125)/1.5 = 50 down: 50 governs. Left
        // (1000 − 300 − 40)/2 + 20 = 350; the wall centre X = −1 at 350 + 2·50; faces ± 0.6·50; the
        // footing top at the faces (profile 1.4 and 2.6): 1.0 and 1.3.
        {"wide and low: the vertical scale governs", 0, 1000, 200, 50.0, 350, 650, 50, 125, 450, {420, 480}, {75, 60}},
        // Tall and narrow: (400 − 40)/6 = 60 governs; top 50 + (875 − 90)/2 = 442.5.
        {"tall and narrow: the horizontal scale governs", 0, 400, 1000, 60.0, 20, 380, 442, 532, 140, {104, 176},
         {472, 454}},
        // Across the step: LF 7 drawn, (1000 − 40)/7 = 137.1, 50 governs; left (1000 − 350 − 40)/2
        // + 20 = 325; the wall centre −Y = −0.5 at 325 + 3·50; faces ± LW/2 = 2·50; the top at the
        // wall's faces along the step (1.4, 2.6), the higher first.
        {"across the step", 1, 1000, 200, 50.0, 325, 675, 50, 125, 475, {375, 575}, {60, 75}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = test::MakeSmallAbutment({});
        FootingSketchRecord record;
        record.direction = c.direction;
        record.margin = 10;
        record.textHeight = 10.0;
        LayoutFootingSketch(*model, record, c.width, c.height, 0);
        ASSERT_TRUE(record.laidOut);
        EXPECT_DOUBLE_EQ(record.scale, c.scale);
        EXPECT_EQ(record.left, c.left);
        EXPECT_EQ(record.right, c.right);
        EXPECT_EQ(record.footingTopY, c.top);
        EXPECT_EQ(record.footingBottomY, c.bottom);
        EXPECT_EQ(record.wallCentreX, c.wallCentre);
        EXPECT_EQ(record.wallFaceX, c.faces);
        EXPECT_EQ(record.faceTopY, c.faceTops);
        EXPECT_EQ(record.piles.GetElementCount(), 0u);
    }
    // A rectangle without room leaves the record not laid out, and nothing is drawn.
    auto model = test::MakeSmallAbutment({});
    FootingSketchRecord record;
    record.margin = 10;
    record.textHeight = 10.0;
    LayoutFootingSketch(*model, record, 30, 100, 0);
    EXPECT_FALSE(record.laidOut);
    RecordingSurface surface;
    DrawFootingSketch(surface, *model, record);
    EXPECT_TRUE(surface.DrawingCalls().empty());
}

// On piles the stub D·√3/3 counts in the height, and the copied list is mapped about the footing
// centre and the lowest underside. Across the step LF 7 is drawn: D 1.0, (200 − 125)/(1.5 + 0.57735)
// = 36.10 per m; left (1000 − 7·36.10 − 40)/2 + 20 = 373.6; centre 373 + 126, underside 50 + 54.
TEST(FootingSketch, PilesAreMappedAndDrawnUnderTheUnderside) {
    auto model = test::MakeSmallAbutment({1, 0, false, 2});
    test::PlaceSmallPiles(*model, {-1.6, 2.0}, {0.5, 2.0});
    ASSERT_EQ(BuildPileDrawElements(*model, 1.0), 1);
    FootingSketchRecord record;
    record.direction = 1;  // across the step: the polygons
    record.margin = 10;
    record.textHeight = 10.0;
    LayoutFootingSketch(*model, record, 1000, 200, 0);
    ASSERT_TRUE(record.laidOut);
    EXPECT_NEAR(record.scale, 75.0 / (1.5 + 1.0 / std::sqrt(3.0)), 1e-9);
    EXPECT_EQ(record.footingBottomY, 104);
    ASSERT_EQ(record.piles.GetElementCount(), 2u);
    const CPileDrawElement& head = *record.piles.GetElement(0);
    // The row at 0.5 across: 499 + trunc(0.5·36.10) = 517; its flat-topped stub end at y 0.4330.
    EXPECT_EQ(head.m_nRowX, 517);
    EXPECT_EQ(head.GetPoint(0).m_nY, 104 + 15);

    RecordingSurface surface;
    DrawFootingSketch(surface, *model, record);
    const auto calls = surface.DrawingCalls();
    ASSERT_FALSE(calls.empty());
    // The wall's centre line first, dashed.
    EXPECT_EQ(calls.front().kind, Kind::DrawLine);
    EXPECT_EQ(calls.front().pen.style, graphics::LineStyle::Dash);
    EXPECT_EQ(calls.front().points.front().x, record.wallCentreX);
    // Each polygon head filled white, then its triangle mark.
    int filled = 0;
    for (const auto& call : surface.CallsOf(Kind::DrawPolygon))
        filled += call.brush.style == graphics::FillStyle::Solid ? 1 : 0;
    EXPECT_EQ(filled, 2);
    EXPECT_EQ(surface.CallsOf(Kind::DrawPolygon).size(), 4u);
}

// A length a damaged file holds (−1e300 m, 1e300 m) reaches the sketch only through a result pane
// opened on purpose; laid out and drawn, every device point stays within the coordinate range
// instead of overflowing an int (the sanitizer build stops on an overflow at the sum).
TEST(FootingSketch, ExtremeLengthsDrawWithinTheCoordinateRange) {
    const struct {
        const char* name;
        void (*set)(CTarvoACalc& model);
    } cases[] = {
        {"1段目下面高 HB1 = -1e300",
         [](CTarvoACalc& m) {
             CTarvoFootingShape shape = m.GetFootingShapeRecord();
             shape.m_dBottom[StepProfile::H1] = -1e300;
             m.SetFootingShape(shape);
         }},
        {"1段目下面高 HB1 = 1e300",
         [](CTarvoACalc& m) {
             CTarvoFootingShape shape = m.GetFootingShapeRecord();
             shape.m_dBottom[StepProfile::H1] = 1e300;
             m.SetFootingShape(shape);
         }},
        {"支承部幅 BS = -1e300",
         [](CTarvoACalc& m) {
             CTarvoStructWall wall = m.GetStructWallRecord();
             wall.m_dBS = -1e300;
             m.SetStructWall(wall);
         }},
        {"竪壁幅 LW = 1e300",
         [](CTarvoACalc& m) {
             CTarvoStructWall wall = m.GetStructWallRecord();
             wall.m_dLW = 1e300;
             m.SetStructWall(wall);
         }},
    };
    for (const auto& c : cases)
        for (int direction = 0; direction < 2; ++direction) {
            SCOPED_TRACE(std::string(c.name) + (direction == 0 ? ", along the step" : ", across it"));
            auto model = test::MakeSmallAbutment({});
            c.set(*model);
            FootingSketchRecord record;
            record.direction = direction;
            record.margin = 10;
            record.textHeight = 10.0;
            LayoutFootingSketch(*model, record, 1000, 200, 0);
            RecordingSurface surface;
            DrawFootingSketch(surface, *model, record);
            for (const auto& call : surface.DrawingCalls())
                for (const graphics::Point& p : call.points)
                    ASSERT_TRUE(std::abs(p.x) <= graphics::kCoordinateLimit && std::abs(p.y) <= graphics::kCoordinateLimit)
                        << "a point of the sketch lies at (" << p.x << ", " << p.y << "), beyond the coordinate range";
        }
}

}  // namespace
}  // namespace abutment::calc
