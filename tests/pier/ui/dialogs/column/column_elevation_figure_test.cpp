// The small elevation of the bending check dialog on a recording surface: its scale and positions
// worked by hand, the beam's outline with and without the step of its top, the hollow part cut at
// the base, the dimensions in millimetres and the red main bars 0.1 m inside the column's faces.

#include "common/graphics/surface/recording_surface.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/column/column_elevation_figure.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace column_elevation_figure_test {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

// A pier 8 m from the column base to the beam top, the column 3 m wide across the bridge axis, the
// beam 1 m + 1 m deep, 4 m wide at the column and 5 m out on each side.
pier::CTarvoStructPier Pier() {
    pier::CTarvoStructPier p;
    p.m_dColumnHeight = 8.0;
    p.m_dL3 = 3.0;
    p.m_dH1 = 1.0;
    p.m_dH2 = 1.0;
    p.m_dL2 = 4.0;
    p.m_dL1L = 5.0;
    p.m_dL1R = 5.0;
    return p;
}

// In a frame 1000 × 800 units of 0.1 mm (10 per mm, a 28-unit text line): m0 = 10, m1 = 15,
// m2 = 25. With a step of 0.5 m, H = 8.5: the vertical scale (800 − 10 − 15) / 8.5 = 91.176 per m,
// the horizontal one (1000 − 45 − 56 − 25) / 3 = 291.33; the smaller governs. The column is then
// int(3 × 91.176) = 273 wide, leftX = 25 + 2·(28 + 15) + (874 − 273) / 2 = 411 and the centre
// 411 + int(136.76) = 547. A frame 300 wide: horizontal (300 − 126) / 3 = 58 governs, the column is
// 174 wide, leftX = 111 + 0 and the centre 111 + 87 = 198.
TEST(MomentCheckElevation, ScaleAndPositionsByHand) {
    pier::CTarvoStructPier p = Pier();
    p.m_dHT = 0.5;
    const pier::ColumnElevationLayout tall = pier::LayOutMomentCheckElevation(p, 1000, 800, 10.0, 28);
    EXPECT_NEAR(tall.scale, 775.0 / 8.5, 1e-9);
    EXPECT_EQ(tall.leftX, 411);
    EXPECT_EQ(tall.centreX, 547);
    EXPECT_EQ(tall.baseY, 10);
    // Frame sizes may come with y negative (y up): their magnitude counts.
    const pier::ColumnElevationLayout narrow = pier::LayOutMomentCheckElevation(p, 300, -800, 10.0, 28);
    EXPECT_NEAR(narrow.scale, 58.0, 1e-9);
    EXPECT_EQ(narrow.leftX, 111);
    EXPECT_EQ(narrow.centreX, 198);

    p.m_dL3 = 0.0;
    EXPECT_LT(pier::LayOutMomentCheckElevation(p, 1000, 800, 10.0, 28).scale, 0.0);
    p = Pier();
    p.m_dColumnHeight = 0.0;
    EXPECT_LT(pier::LayOutMomentCheckElevation(p, 1000, 800, 10.0, 28).scale, 0.0);
}

class Elevation : public ::testing::Test {
protected:
    void Draw(const pier::CTarvoStructPier& p) {
        model.GetStructPierRecord().CopyFrom(p);
        layout = pier::LayOutMomentCheckElevation(model.GetStructPier(), 1000, 800, 10.0, 28);
        surface.Clear();
        pier::DrawMomentCheckElevation(surface, model, 1000, 800, layout);
    }
    std::vector<RecordingSurface::Call> Polygons(graphics::Colour brush) const {
        std::vector<RecordingSurface::Call> found;
        for (const auto& c : surface.CallsOf(Kind::DrawPolygon))
            if (c.brush.colour == brush) found.push_back(c);
        return found;
    }
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    RecordingSurface surface{graphics::MapMode::LoMetric};
    pier::ColumnElevationLayout layout;
};

// Scale 775 / 8 = 96.875 per m (no step): the column 3 m → faces at centre ∓ int(145.3) = 145; the
// bars int(0.1 × 96.875) = 9 inside them, from the base (10) to 8 units (0.8 mm) under the column
// top, 10 + int(6 × 96.875) = 591.
TEST_F(Elevation, ColumnBeamDimensionsAndBars) {
    Draw(Pier());
    ASSERT_NEAR(layout.scale, 96.875, 1e-9);
    const int cx = layout.centreX;
    const auto columns = surface.CallsOf(Kind::DrawRectangle);
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(columns[0].rect.left, cx - 145);
    EXPECT_EQ(columns[0].rect.right, cx + 145);
    const auto beams = Polygons({192, 192, 192});
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0].points.size(), 6u);

    std::vector<RecordingSurface::Call> red;
    for (const auto& c : surface.CallsOf(Kind::DrawLine))
        if (c.pen.colour == graphics::Colour{255, 0, 0}) red.push_back(c);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].points[0], (graphics::Point{cx - 145 + 9, 10}));
    EXPECT_EQ(red[0].points[1], (graphics::Point{cx - 145 + 9, 591 - 8}));
    EXPECT_EQ(red[1].points[0].x, cx + 145 - 9);

    std::vector<std::string> texts;
    for (const auto& c : surface.CallsOf(Kind::DrawText)) texts.push_back(c.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "8000"), texts.end());  // the beam top
    EXPECT_NE(std::find(texts.begin(), texts.end(), "6000"), texts.end());  // the column top
}

TEST_F(Elevation, TheStepOfTheBeamTopGivesItEightPointsOnItsSide) {
    for (const int side : {1, 0}) {
        pier::CTarvoStructPier p = Pier();
        p.m_dHT = 0.5;
        p.m_dBT = 2.0;
        p.m_nTopShape = side;
        Draw(p);
        const auto beams = Polygons({192, 192, 192});
        ASSERT_EQ(beams.size(), 1u) << side;
        ASSERT_EQ(beams[0].points.size(), 8u) << side;
        // The highest corners lie at the step's end of the beam.
        const int top = std::max_element(beams[0].points.begin(), beams[0].points.end(),
                                         [](auto a, auto b) { return a.y < b.y; })->y;
        int highestX = 0;
        for (const auto& q : beams[0].points)
            if (q.y == top) highestX += q.x < layout.centreX ? -1 : 1;
        EXPECT_EQ(highestX, side == 1 ? -2 : 2) << side;
    }
}

// A hollow part that starts 0.5 m below the base is cut there: its straight part begins at the base
// with the main width (six corners, the top narrowing to its own width).
TEST_F(Elevation, AHollowPartBelowTheBaseIsCutAtTheBase) {
    pier::CTarvoStructPier p = Pier();
    p.m_bHollow = 1;
    p.m_dHollowBottom = -0.5;
    p.m_dHV = 4.0;
    p.m_dLV = 1.5;
    p.m_dLVB = 1.5;
    p.m_dLVA = 1.0;
    Draw(p);
    const auto hollow = Polygons({255, 255, 255});
    ASSERT_EQ(hollow.size(), 1u);
    EXPECT_EQ(hollow[0].points.size(), 6u);
    int lowest = hollow[0].points.front().y;
    for (const auto& q : hollow[0].points) lowest = std::min(lowest, q.y);
    EXPECT_EQ(lowest, layout.baseY);

    p.m_dHollowBottom = -5.0;  // wholly below the base: nothing
    Draw(p);
    EXPECT_TRUE(Polygons({255, 255, 255}).empty());
}

TEST_F(Elevation, WithoutAColumnWidthOnlyTheWhiteFrame) {
    pier::CTarvoStructPier p = Pier();
    p.m_dL3 = 0.0;
    Draw(p);
    EXPECT_EQ(surface.CallsOf(Kind::FillRectangle).size(), 1u);
    EXPECT_TRUE(surface.CallsOf(Kind::DrawRectangle).empty());
    EXPECT_TRUE(surface.CallsOf(Kind::DrawLine).empty());
}

}  // namespace column_elevation_figure_test
