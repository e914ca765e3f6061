// The drawing of a level-2 check section in the frame of dialog 802, on the recorder: the scale by
// the larger relative size, the bars of a circle from the bottom turning right, the smallest bar
// radius, layers as lines, rounded outlines as lines and arcs, and the empty area of "(新規断面)".

#include "common/graphics/surface/recording_surface.h"
#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/level2/rc_section_level2_rzero_rectangle.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_koban.h"
#include "common/rc/section/rc_koban_bar_layout.h"
#include "common/ui/figure_frame/figure_frame.h"
#include "pier/ui/dialogs/level2/level2_section_figure.h"

#include "common/rc/level2/column_rectangle_section.h"

#include <gtest/gtest.h>

#include <cmath>

namespace section_figure_test {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;
using pier::SectionFigurePlacement;

std::vector<RecordingSurface::Call> RedEllipses(const RecordingSurface& surface) {
    std::vector<RecordingSurface::Call> bars;
    for (const auto& call : surface.CallsOf(Kind::DrawEllipse))
        if (call.brush.colour == graphics::Colour{255, 0, 0}) bars.push_back(call);
    return bars;
}

graphics::Point Centre(const graphics::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A circle of radius 500 with one ring of 8 bars at cover 100, each of the area given.
std::unique_ptr<CRcCircle> EightBarCircle(double barArea) {
    auto circle = std::make_unique<CRcCircle>(500.0, 0.0);
    circle->SetLayerCount(0, 1);
    CRcSteelBarInfo* ring = circle->GetBarLayer(0, 0);
    ring->SetCover(100.0);
    ring->SetBarCount(8);
    ring->SetBarArea(barArea);
    ring->SetLayerArea(8 * barArea);
    return circle;
}

// By hand: 0.9 × 1740 / 2000 = 0.783 is below 0.9 × 960 / 1000 = 0.864, so the width governs and
// the drawn width is trunc(2000 × 0.783) = 1566 units about the centre (870, 480).
TEST(Level2SectionFigure, AWideSectionIsScaledByItsWidth) {
    CRcSectionLevel2Rectangle section(1000.0, 2000.0, 0.0, 0.0);
    RecordingSurface surface(graphics::MapMode::LoMetric);
    SectionFigurePlacement placement;
    pier::DrawLevel2CheckSection(surface, 1740, 960, &section, true, placement);
    EXPECT_NEAR(placement.scale, 0.783, 1e-12);
    EXPECT_EQ(placement.cx, 870);
    EXPECT_EQ(placement.cy, 480);
    const auto rectangles = surface.CallsOf(Kind::DrawRectangle);
    ASSERT_EQ(rectangles.size(), 2u);  // the area, then the concrete
    EXPECT_EQ(rectangles[0].rect, (graphics::Rect{0, 960, 1740, 0}));
    const graphics::Rect concrete = rectangles[1].rect;
    EXPECT_EQ(concrete.right - concrete.left, 1566);
    EXPECT_EQ(concrete.left, 870 - 783);
    EXPECT_EQ(concrete.top - concrete.bottom, 2 * (783 / 2));  // trunc(1000 × 0.783) = 783, halved
    EXPECT_EQ(rectangles[1].brush.colour, (graphics::Colour{224, 224, 224}));
}

// Bar k of n sits at angle k·2π/n from the bottom point, turning right: bar 0 straight below the
// centre, bar 2 (90°) straight to its right, at the ring radius (500 − 100) × scale.
TEST(Level2SectionFigure, ACircleOfEightBarsStartsBelowTheCentreAndTurnsRight) {
    auto circle = EightBarCircle(794.2);
    RecordingSurface surface(graphics::MapMode::LoMetric);
    SectionFigurePlacement placement;
    pier::DrawLevel2CheckSection(surface, 1000, 1000, circle.get(), true, placement);
    ASSERT_NEAR(placement.scale, 0.9, 1e-12);  // 0.9 × 1000 / 1000
    const auto bars = RedEllipses(surface);
    ASSERT_EQ(bars.size(), 8u);
    const int r = static_cast<int>(400.0 * 0.9);  // 360
    EXPECT_EQ(Centre(bars[0].rect), (graphics::Point{500, 500 - r}));
    EXPECT_EQ(Centre(bars[2].rect), (graphics::Point{500 + r, 500}));
    EXPECT_EQ(Centre(bars[4].rect), (graphics::Point{500, 500 + r}));
    // A D32 bar: sqrt(794.2 / π) = 15.9 mm, × 0.9 = 14 units.
    EXPECT_EQ(bars[0].rect.right - bars[0].rect.left, 2 * 14);
}

TEST(Level2SectionFigure, ABarSmallerThanTwoUnitsIsDrawnWithRadiusTwo) {
    auto circle = EightBarCircle(1.0);  // 0.56 mm, 0.5 units at this scale
    RecordingSurface surface(graphics::MapMode::LoMetric);
    SectionFigurePlacement placement;
    pier::DrawLevel2CheckSection(surface, 1000, 1000, circle.get(), true, placement);
    const auto bars = RedEllipses(surface);
    ASSERT_EQ(bars.size(), 8u);
    for (const auto& bar : bars) EXPECT_EQ(bar.rect.right - bar.rect.left, 4);
}

// With the option off every layer of a face is one line between the other faces' outermost bars
// (cover 100 × 0.6 = 60 units in from each edge).
TEST(Level2SectionFigure, WithoutBarCirclesEachLayerIsALine) {
    auto section = ColumnRectangle1500x1200(true);
    RecordingSurface surface(graphics::MapMode::LoMetric);
    SectionFigurePlacement placement;
    pier::DrawLevel2CheckSection(surface, 2000, 1000, section.get(), false, placement);
    ASSERT_NEAR(placement.scale, 0.6, 1e-12);  // 0.9 × 1000 / 1500 governs
    EXPECT_TRUE(RedEllipses(surface).empty());
    const auto lines = surface.CallsOf(Kind::DrawLine);
    ASSERT_EQ(lines.size(), 4u);
    const int hw = static_cast<int>(1200 * 0.6) / 2, hh = static_cast<int>(1500 * 0.6) / 2;
    const int left = 1000 - hw, right = 1000 + hw, top = 500 + hh;
    EXPECT_EQ(lines[0].points[0], (graphics::Point{left + 60, top - 60}));
    EXPECT_EQ(lines[0].points[1], (graphics::Point{right - 60, top - 60}));
    EXPECT_EQ(lines[2].points[0].x, left + 60);  // the left face's layer, vertical
    EXPECT_EQ(lines[2].points[1].x, left + 60);
    for (const auto& line : lines) EXPECT_EQ(line.pen.colour, (graphics::Colour{255, 0, 0}));
}

// The rounded rectangles of both families are outlined as four lines and four quarter arcs (the
// fill has no outline of its own).
TEST(Level2SectionFigure, RoundedRectanglesAreOutlinedAsLinesAndArcs) {
    CRcSectionLevel2RZeroRectangle rectangleFamily(1000.0, 2000.0, 200.0, 0.0, 0.0, 0.0);
    CRcRRectangle ovalFamily(1000.0, 2000.0, 200.0, 0.0, 0.0, 0.0);
    for (CRcBase* section : {static_cast<CRcBase*>(&rectangleFamily), static_cast<CRcBase*>(&ovalFamily)}) {
        RecordingSurface surface(graphics::MapMode::LoMetric);
        SectionFigurePlacement placement;
        pier::DrawLevel2CheckSection(surface, 1740, 960, section, true, placement);
        EXPECT_EQ(surface.CallsOf(Kind::DrawLine).size(), 4u) << section->GetShapeKind();
        const auto arcs = surface.CallsOf(Kind::DrawArc);
        ASSERT_EQ(arcs.size(), 4u) << section->GetShapeKind();
        const int r = static_cast<int>(200 * 0.783);
        EXPECT_EQ(arcs[0].rect.right - arcs[0].rect.left, 2 * r);
        const auto fills = surface.CallsOf(Kind::DrawPolygon);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].pen.style, graphics::LineStyle::None);
    }
}

TEST(Level2SectionFigure, TheNewSectionLineLeavesTheAreaWhiteInItsFrame) {
    RecordingSurface surface(graphics::MapMode::LoMetric);
    SectionFigurePlacement placement;
    pier::DrawLevel2CheckSection(surface, 1740, 960, nullptr, true, placement);
    const auto drawn = surface.DrawingCalls();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, Kind::DrawRectangle);
    EXPECT_EQ(drawn[0].brush.colour, (graphics::Colour{255, 255, 255}));
    EXPECT_EQ(placement.scale, figureframe::kNoFigureScale);
}

}  // namespace section_figure_test
