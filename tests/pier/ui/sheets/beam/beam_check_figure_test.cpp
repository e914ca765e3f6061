// The side view of a cap-beam side on the check pages: its scale and place worked by hand, and what
// it draws on the recorder (the beam in grey, the dimensions in millimetres, the design section or
// the shear positions in red).

#include "pier/ui/sheets/beam/beam_check_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/ui/figure_frame/figure_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pier {
namespace {

using Kind = graphics::RecordingSurface::CallKind;

// The left side of the reshaped small pier: 3.0 m from the column face to the tip, the design
// section 3.0 m from the tip (1.0 m off the axis), a girder-joint step of 0.5 m, the depth 1.0 m at
// the tip and 1.5 m at full depth. Coordinates are truncated to whole units.
BeamSideView View(double tipToSection) {
    BeamSideView v;
    v.tipToSection = tipToSection;
    v.sideLength = 3.0;
    v.largestDepth = 1.5;
    v.jointStep = 0.5;
    v.tipDepth = 1.0;
    v.taperDepth = 0.5;
    v.taperLength = 3.0;
    v.supportOffset = 1.0;
    return v;
}

TEST(BeamCheckFigure, ScaleAndPlaceByHand) {
    // L 28, 10 units per mm. A frame 1000 × 400: W = max(3, 3) = 3 m, Hm = 0.5 + 1.5 = 2.0 m;
    // sv = (400 − 20 − 4.5·28)/2.0 = 127, r = 70, sh = (1000 − 70 − 70 − 10)/3 = 283.3 ≥ sv: the
    // height governs; y0 = 10 + 42 = 52; x0 = (1000 − 70 − 127·3 − 70 − 10)/2 + 10 + 70 = 314.5.
    BeamSideLayout a = LayOutBeamSideView(View(3.0), 1000, 400, 28, 10.0);
    EXPECT_DOUBLE_EQ(a.scale, 127.0);
    EXPECT_EQ(a.y0, 52);
    EXPECT_EQ(a.x0, 314);
    // A frame 311 × 1000: sv = 854/2 = 427, r = 21, sh = (311 − 70 − 21 − 10)/3 = 70 governs;
    // x0 = 311 − 210 − 21 = 80; y0 = (1000 − 126 − 70·2 − 20)/2 + 10 + 42 = 409.
    BeamSideLayout b = LayOutBeamSideView(View(3.0), 311, 1000, 28, 10.0);
    EXPECT_DOUBLE_EQ(b.scale, 70.0);
    EXPECT_EQ(b.x0, 80);
    EXPECT_EQ(b.y0, 409);
    // Tip distance 0: no horizontal limit, the height alone (427); x0 = (311 − 70 − 21 − 10)/2 + 80.
    BeamSideLayout c = LayOutBeamSideView(View(0.0), 311, 1000, 28, 10.0);
    EXPECT_DOUBLE_EQ(c.scale, 427.0);
    EXPECT_EQ(c.x0, 185);
    // No depth: nothing is laid out.
    BeamSideView none = View(3.0);
    none.largestDepth = 0.0;
    EXPECT_LT(LayOutBeamSideView(none, 1000, 400, 28, 10.0).scale, 0.0);
}

class BeamCheckFigureDrawing : public ::testing::Test {
protected:
    BeamCheckFigureDrawing() : surface(graphics::MapMode::LoMetric) { surface.SetMetricsAvailable(false); }
    void Draw(const BeamSideView& view) {
        surface.Clear();
        figureframe::BeginFrameFigure(surface);  // L = 28
        DrawBeamSideView(surface, view, 1000, 400);
        layout = LayOutBeamSideView(view, 1000, 400, 28, 10.0);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    // The red lines' ends.
    std::vector<graphics::RecordingSurface::Call> RedLines() const {
        std::vector<graphics::RecordingSurface::Call> red;
        for (const auto& call : surface.CallsOf(Kind::DrawLine))
            if (call.pen.colour == graphics::Colour{255, 0, 0}) red.push_back(call);
        return red;
    }
    graphics::RecordingSurface surface;
    BeamSideLayout layout;
};

TEST_F(BeamCheckFigureDrawing, TheBendingPageMarksTheDesignSection) {
    Draw(View(3.0));
    // The distance from the tip to the section and the depth at the tip end, in millimetres.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1500", "3000"}));
    ASSERT_EQ(surface.CallsOf(Kind::DrawPolygon).size(), 1u);
    EXPECT_EQ(surface.CallsOf(Kind::DrawPolygon)[0].points.size(), 7u);
    // The section line at x0 + 3.0·S = 314 + 381, from yt + 1.5 L down to y0 − 1.5 L
    // (yt = y0 + 2.0·S = 306), with an arrow 1.5 L long at each end.
    const auto red = RedLines();
    ASSERT_GE(red.size(), 3u);
    EXPECT_EQ(red[0].points[0], (graphics::Point{695, 306 + 42}));
    EXPECT_EQ(red[0].points[1], (graphics::Point{695, 52 - 42}));
    EXPECT_EQ(red[1].points[0], (graphics::Point{695 - 42, 348}));
    EXPECT_EQ(red[1].points[1], (graphics::Point{695, 348}));
}

TEST_F(BeamCheckFigureDrawing, TipDistanceZeroDrawsNoUpperDimensionAndTheLineAtTheTip) {
    Draw(View(0.0));
    EXPECT_EQ(Texts(), std::vector<std::string>{"1500"});
    const auto red = RedLines();
    ASSERT_FALSE(red.empty());
    EXPECT_EQ(red[0].points[0].x, layout.x0);
}

TEST_F(BeamCheckFigureDrawing, TheShearPageDrawsOneLinePerPositionOfBothDirections) {
    BeamSideView view = View(3.0);
    view.shearPage = true;
    view.shearPositions = {2.5, 1.0, 3.0};  // vertical 2.5 and 1.0, horizontal 3.0
    Draw(view);
    const auto red = RedLines();
    ASSERT_EQ(red.size(), 3u);
    // x = xs − (d − 1.0)·S with xs = 695 and S = 127: 695 − 190 (190.5 truncated), 695 (the
    // position at the support section), 695 − 254.
    EXPECT_EQ(red[0].points[0].x, 505);
    EXPECT_EQ(red[1].points[0].x, 695);
    EXPECT_EQ(red[2].points[0].x, 441);
    for (const auto& line : red) EXPECT_EQ(line.points[0].y - line.points[1].y, 306 + 42 - (52 - 42));
}

}  // namespace
}  // namespace pier
