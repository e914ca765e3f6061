// Pile drawing lists and the footing sketch, drawn onto the recording surface.

#include "pier/calc/sketch/footing_sketch.h"
#include "pier/calc/sketch/pile_draw_build.h"

#include "../footing/footing_fixture.h"
#include "common/graphics/surface/coordinates.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/geometry/step_footing_shape.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pier::calc {
namespace {

using graphics::RecordingSurface;
using pier_footing_test::PlacePiles;
using pier_footing_test::ShapeSteppedFooting;

// The fixture's underside rises from profile 6.0 to 6.8 (x = 2.0..2.8 from the footing centre) by
// 0.4; piles of diameter 1.0.
class PileSketch : public ::testing::Test {
protected:
    void SetUp() override {
        ShapeSteppedFooting(model);
        PlacePiles(model);
        // The bridge-axis row at the heel end moves to x = 2.5 (profile 6.5), over the rising step.
        model.GetPileArrangement().SetRowPosition(0, 3, 2.5);
    }
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
};

TEST_F(PileSketch, DirectFoundationHasNoPiles) {
    model.SetFoundationType(0);
    EXPECT_EQ(BuildPileDrawElements(model), 1);
    EXPECT_EQ(model.GetPileDrawElementRoot(0).GetElementCount(), 0u);
    EXPECT_EQ(model.GetPileDrawElementRoot(1).GetElementCount(), 0u);
}

TEST_F(PileSketch, RowsAlongTheStepMeetTheUndersideAtTheirEdges) {
    ASSERT_EQ(BuildPileDrawElements(model), 1);
    const CPileDrawElementRoot& root = model.GetPileDrawElementRoot(0);
    ASSERT_EQ(root.GetElementCount(), 4u);
    EXPECT_DOUBLE_EQ(root.m_dDiameter, 1.0);
    // Row 2.5: edges 2.0 and 3.0 at profile 6.0 (rise 0) and 7.0 (0.4); y points downward.
    const CPileDrawElement& heel = *root.GetElement(3);
    EXPECT_FALSE(heel.IsPolygon());
    ASSERT_EQ(heel.GetPointCount(), 2u);
    EXPECT_DOUBLE_EQ(heel.GetPoint(0).m_dX, 2.0);
    EXPECT_NEAR(heel.GetPoint(0).m_dY, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(heel.GetPoint(1).m_dX, 3.0);
    EXPECT_NEAR(heel.GetPoint(1).m_dY, -0.4, 1e-12);
    // Head levels of the bridge-axis rows: the rise at the row, 0.25 at profile 6.5.
    EXPECT_DOUBLE_EQ(model.GetPileArrangement().GetRowHeadLevel(0, 3), 0.25);
    EXPECT_DOUBLE_EQ(model.GetPileArrangement().GetRowHeadLevel(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(model.GetPileArrangement().GetRowHeadLevel(1, 2), 0.0);
}

TEST_F(PileSketch, ARowOnTheLevelPartIsARectangle) {
    ASSERT_EQ(BuildPileDrawElements(model), 1);
    // Seen across the step each row stands for its first pile, at x = -3 (profile 1.0): level 0.
    const CPileDrawElement& row = *model.GetPileDrawElementRoot(1).GetElement(0);
    ASSERT_TRUE(row.IsPolygon());
    ASSERT_EQ(row.GetPointCount(), 4u);
    EXPECT_DOUBLE_EQ(row.GetPoint(0).m_dX, -2.5);
    EXPECT_DOUBLE_EQ(row.GetPoint(0).m_dY, 2.0) << "down to twice the diameter";
    EXPECT_DOUBLE_EQ(row.GetPoint(1).m_dY, 0.0);
    EXPECT_DOUBLE_EQ(row.GetPoint(2).m_dY, 0.0);
    EXPECT_DOUBLE_EQ(row.GetPoint(3).m_dX, -1.5);
}

TEST_F(PileSketch, APileCutByTheStepGetsAnArcOutline) {
    // The first three bridge-axis piles of the first cross row are missing: the row stands for the
    // pile at profile 6.5, whose circle reaches over the step's end at 6.8.
    for (int row0 = 0; row0 < 3; ++row0) model.GetPileArrangement().TogglePile(row0, 0);
    ASSERT_EQ(BuildPileDrawElements(model), 1);
    const CPileDrawElement& row = *model.GetPileDrawElementRoot(1).GetElement(0);
    ASSERT_TRUE(row.IsPolygon());
    // Two corners below and 13 outline points: the key angles 0, asin 0.6, π/2, π − asin 0.6, π
    // with each stretch in thirds.
    ASSERT_EQ(row.GetPointCount(), 15u);
    // At ψ = asin(0.6)/3 the rim reaches 6.5 + 0.5·sin ψ = 6.6064 on the step: rise 0.1064·0.4/0.8
    // + 0.25 = 0.3032, at w = −0.5·cos ψ = −0.4885 from the row at −2.
    const double psi = std::asin(0.6) / 3.0;
    EXPECT_NEAR(row.GetPoint(2).m_dX, -2.0 - 0.5 * std::cos(psi), 1e-12);
    EXPECT_NEAR(row.GetPoint(2).m_dY, -(0.25 + 0.5 * std::sin(psi) * 0.5), 1e-12);
    // The edges meet the rim at 6.5 (rise 0.25); the middle stretch reaches the flat 0.4.
    EXPECT_NEAR(row.GetPoint(1).m_dY, -0.25, 1e-12);
    EXPECT_NEAR(row.GetPoint(13).m_dY, -0.25, 1e-12);
    EXPECT_NEAR(row.GetPoint(7).m_dY, -0.4, 1e-12);
    EXPECT_NEAR(row.GetPoint(4).m_dX, -2.0 - 0.4, 1e-12) << "the rim leaves the step at w = −0.4";
    EXPECT_NEAR(row.GetPoint(4).m_dY, -0.4, 1e-12);
}

TEST_F(PileSketch, LayoutFitsTheBoxAndMapsThePiles) {
    ASSERT_EQ(BuildPileDrawElements(model), 1);
    CCalcPosDrawingData layout;
    layout.m_nDirection = 1;
    // Without dimensions: 45 below, 70 above, 30 of horizontal room; footing 6 m wide, 1.5 m high
    // with 2 m of piles: scale = min(370/6, 185/3.5) = 52.857.
    const FootingSketchLayout s = LayoutFootingSketch(model, layout, SketchBox{400, 300, 10, 5}, 0);
    ASSERT_TRUE(s.valid);
    EXPECT_NEAR(s.scale, 185.0 / 3.5, 1e-12);
    EXPECT_EQ(s.leftX, 41);   // (400 − 317.14 − 30)/2 + 15
    EXPECT_EQ(s.rightX, 358);
    EXPECT_EQ(s.topY, 70);
    EXPECT_EQ(s.baseY, 149);  // 70 + 1.5·52.857
    ASSERT_EQ(layout.m_piles.GetElementCount(), 3u);
    // Row x = 0 maps to the footing centre.
    EXPECT_EQ(layout.m_piles.GetElement(1)->m_nRowX, s.centreX);
    EXPECT_EQ(layout.m_piles.GetElement(1)->GetPoint(1).m_nY, s.baseY);

    RecordingSurface surface;
    DrawFootingSketch(surface, model, layout, s);
    const auto polygons = surface.CallsOf(RecordingSurface::CallKind::DrawPolygon);
    // Three pile heads and their three triangle marks.
    ASSERT_EQ(polygons.size(), 6u);
    // The pile head is filled white: the brush set last before the first polygon.
    const auto& calls = surface.Calls();
    graphics::Brush brush;
    for (const auto& call : calls) {
        if (call.kind == RecordingSurface::CallKind::SetBrush) brush = call.brush;
        if (call.kind == RecordingSurface::CallKind::DrawPolygon) break;
    }
    EXPECT_EQ(brush, (graphics::Brush{{255, 255, 255}, graphics::FillStyle::Solid}));
    EXPECT_EQ(polygons[0].points.size(), 4u);
    EXPECT_EQ(polygons[1].points.size(), 3u);
    // The column faces stand on the footing top at its full height (across the step).
    const auto lines = surface.CallsOf(RecordingSurface::CallKind::DrawLine);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].points[0], (graphics::Point{s.faceLeftX, s.topY}));
}

TEST_F(PileSketch, SketchAlongTheStepDrawsTheProfile) {
    model.SetFoundationType(0);
    BuildPileDrawElements(model);
    CCalcPosDrawingData layout;
    layout.m_nDirection = 0;
    const FootingSketchLayout s = LayoutFootingSketch(model, layout, SketchBox{500, 300, 10, 5}, 1);
    ASSERT_TRUE(s.valid);
    RecordingSurface surface;
    DrawFootingSketch(surface, model, layout, s);
    const auto polylines = surface.CallsOf(RecordingSurface::CallKind::DrawPolyline);
    ASSERT_EQ(polylines.size(), 2u);
    // Top: toe at 1.0 (start edge on the left), slope up to 1.5, then level to the heel.
    ASSERT_EQ(polylines[0].points.size(), 5u);
    EXPECT_EQ(polylines[0].points.front().x, s.leftX);
    EXPECT_EQ(polylines[0].points.back().x, s.rightX);
    EXPECT_EQ(polylines[0].points.back().y, s.topY);
    EXPECT_GT(polylines[0].points.front().y, s.topY);
    // Underside: level, rising over the step, level again at 0.4 up.
    EXPECT_EQ(polylines[1].points.front().y, s.baseY);
    EXPECT_LT(polylines[1].points.back().y, s.baseY);
    EXPECT_TRUE(surface.CallsOf(RecordingSurface::CallKind::DrawPolygon).empty());
}

TEST_F(PileSketch, NoRoomNoSketch) {
    CCalcPosDrawingData layout;
    const FootingSketchLayout s = LayoutFootingSketch(model, layout, SketchBox{20, 20, 10, 5}, 1);
    EXPECT_FALSE(s.valid);
    RecordingSurface surface;
    DrawFootingSketch(surface, model, layout, s);
    EXPECT_TRUE(surface.Calls().empty());
}

// A length a damaged file holds (−1e300 m, 1e300 m) reaches the sketch only through a result pane
// opened on purpose; laid out and drawn, with and without piles, every device point stays within
// the coordinate range instead of overflowing an int (the sanitizer build stops on an overflow).
TEST_F(PileSketch, ExtremeLengthsDrawWithinTheCoordinateRange) {
    const struct {
        const char* name;
        void (*set)(CTarvoPCalc& model);
    } cases[] = {
        {"直角方向柱幅 L3 = -1e300",
         [](CTarvoPCalc& m) {
             CTarvoStructPier pier = m.GetStructPier();
             pier.m_dL3 = -1e300;
             m.SetStructPier(pier);
         }},
        {"橋軸方向柱幅 B3 = 1e300",
         [](CTarvoPCalc& m) {
             CTarvoStructPier pier = m.GetStructPier();
             pier.m_dB3 = 1e300;
             m.SetStructPier(pier);
         }},
        {"1段目下面高 HB1 = -1e300",
         [](CTarvoPCalc& m) {
             CTarvoFootingShape shape = m.GetFootingShapeRecord();
             shape.m_dBottom[StepProfile::H1] = -1e300;
             m.SetFootingShape(shape);
         }},
        {"1段目下面高 HB1 = 1e300",
         [](CTarvoPCalc& m) {
             CTarvoFootingShape shape = m.GetFootingShapeRecord();
             shape.m_dBottom[StepProfile::H1] = 1e300;
             m.SetFootingShape(shape);
         }},
    };
    for (const auto& c : cases)
        for (int foundation = 0; foundation < 2; ++foundation)
            for (int direction = 0; direction < 2; ++direction) {
                SCOPED_TRACE(std::string(c.name) + (foundation == 0 ? ", direct" : ", piles") +
                             (direction == 0 ? ", along the step" : ", across it"));
                CTarvoPCalc extreme;
                ShapeSteppedFooting(extreme);
                PlacePiles(extreme);
                extreme.SetFoundationType(foundation);
                c.set(extreme);
                BuildPileDrawElements(extreme);
                CCalcPosDrawingData layout;
                layout.m_nDirection = direction;
                const FootingSketchLayout s = LayoutFootingSketch(extreme, layout, SketchBox{500, 300, 10, 5}, 1);
                RecordingSurface surface;
                DrawFootingSketch(surface, extreme, layout, s);
                for (const auto& call : surface.DrawingCalls())
                    for (const graphics::Point& p : call.points)
                        ASSERT_TRUE(std::abs(p.x) <= graphics::kCoordinateLimit &&
                                    std::abs(p.y) <= graphics::kCoordinateLimit)
                            << "a point of the sketch lies at (" << p.x << ", " << p.y << "), beyond the coordinate range";
            }
}

}  // namespace
}  // namespace pier::calc
