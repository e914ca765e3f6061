// The bearing-seat plan on pier A (structure_fixtures.h: beam 4.0 m each side of the column, B1 2.5,
// column 3.0 × 2.0) in a frame 1000 × 600 of the recorder (member_fixtures.h). On the screen the half
// millimetre m is 5; s = min((1000 − 2m) / 8, (600 − 4(m + 28)) / 2.5) = 123.75; the column centre
// x0 = 5 + 0 + trunc(4·123.75) = 500 and the centre line y0 = trunc(1.25·123.75) + 2·33 +
// (600 − 309 − 132) / 2 = 299.

#include "pier/figures/members/seat/shoe_seat_plan_figure.h"

#include "../member_fixtures.h"
#include "pier/model/seat/pier_shoe_seat_info.h"
#include "pier/model/seat/shoe_seat_info.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace shoe_seat_plan_figure_test {

using namespace member_test;
using pier::figures::DrawShoeSeatPlanFigure;

constexpr graphics::Rect kFrame{0, 600, 1000, 0};
constexpr graphics::Colour kBlue{0, 0, 255};
constexpr graphics::Colour kBlack{0, 0, 0};

class ShoeSeatPlan : public ::testing::Test {
protected:
    void SetUp() override {
        structure_figure_test::BuildPierA(model);
        seats.m_nPositionRule = 1;
        ASSERT_EQ(seats.SetSeatCount(0, 2), 1);
        pier::CShoeSeatInfo& point = *seats.GetShoeSeat(0, 0);
        point.m_strName = "S1";
        point.m_nShoeType = 1;  // a point at its coordinates
        point.m_bSideFlag = 0;
        point.m_dX = -2.0;
        point.m_dY = 0.5;
        point.m_dEdgeLeft0 = point.m_dEdgeRight0 = 0.2;
        pier::CShoeSeatInfo& plate = *seats.GetShoeSeat(0, 1);
        plate.m_strName = "S2";
        plate.m_dX = 2.0;
        plate.m_dY = 0.5;
        plate.m_dLh = 600.0;  // mm
        plate.m_dLv = 400.0;
        plate.m_bSideFlag = 1;
        plate.m_dEdgeLeft0 = 0.3;
        plate.m_dEdgeRight0 = 0.4;
    }
    int GreyRectangles() const {
        int n = 0;
        for (const auto& polygon : surface.CallsOf(Kind::DrawPolygon))
            n += polygon.brush.colour == graphics::Colour{192, 192, 192} ? 1 : 0;
        return n;
    }
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    pier::CPierShoeSeatInfo seats;
    MemberSurface surface;
};

TEST_F(ShoeSeatPlan, SeatsWithTheirLeadersNamesAndDots) {
    DrawShoeSeatPlanFigure(model, surface, kFrame, seats, 0);
    // The plate seat: (500 + trunc(2·123.75), 299 + trunc(0.5·123.75)) = (747, 360), half sizes
    // trunc(0.3·123.75) = 37 and trunc(0.2·123.75) = 24; its label side up: leaders from the upper
    // corners down and out by trunc(0.3·s) = 37 and trunc(0.4·s) = 49.
    EXPECT_EQ(GreyRectangles(), 1);
    const auto plates = surface.CallsOf(Kind::DrawPolygon);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0].points, (std::vector<Point>{{710, 384}, {784, 384}, {784, 336}, {710, 336}}));
    EXPECT_TRUE(HasLine(surface, {710, 384}, {673, 347}));
    EXPECT_TRUE(HasLine(surface, {784, 384}, {833, 335}));
    // The point seat has no rectangle: its leaders start at its centre (253, 360), upward.
    EXPECT_TRUE(HasLine(surface, {253, 360}, {229, 384}));
    EXPECT_TRUE(HasLine(surface, {253, 360}, {277, 384}));
    EXPECT_EQ(CallsIn(surface, Kind::DrawLine, kBlue).size(), 4u);
    // Red dots of radius trunc(1.2 mm) / 2 at the centres.
    const auto dots = surface.CallsOf(Kind::DrawChord);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(ArcCentre(dots[0]), (Point{253, 360}));
    EXPECT_EQ(ArcRadius(dots[0]), 6);
    EXPECT_EQ(dots[1].brush.colour, kRed);
    EXPECT_EQ(SortedTexts(surface), Sorted({"S1", "S2", "起点側", "終点側"}));
}

TEST_F(ShoeSeatPlan, PrintingDrawsTheLeadersBlack) {
    DrawShoeSeatPlanFigure(model, surface, kFrame, seats, 1);
    EXPECT_TRUE(CallsIn(surface, Kind::DrawLine, kBlue).empty());
    int blackLeaders = 0;
    for (const auto& line : CallsIn(surface, Kind::DrawLine, kBlack))
        blackLeaders += std::abs(line.points[1].x - line.points[0].x) == std::abs(line.points[1].y - line.points[0].y) &&
                                line.points[0].x != line.points[1].x
                            ? 1
                            : 0;
    EXPECT_EQ(blackLeaders, 4);
}

TEST_F(ShoeSeatPlan, SeatsFromTheBearingLinesDrawTheLinesDotted) {
    seats.m_nPositionRule = 0;
    pier::CShoeLoadPosition bearing;
    pier::CPierShoeLoadPositionArr line = model.GetShoeLoadPositions(0);
    line.SetCount(1);
    line.SetPosition(0, bearing);
    model.SetShoeLoadPositions(line, 0);
    model.GetBeamInfo().m_superload.m_dY1 = -0.5;
    DrawShoeSeatPlanFigure(model, surface, kFrame, seats, 0);
    // Line 1 at y0 − trunc(0.5·s) across the beam (x0 ∓ trunc(4·s)).
    const auto dotted = CallsIn(surface, Kind::DrawLine, kBlue);
    int lines = 0;
    for (const auto& call : dotted) lines += call.pen.style == graphics::LineStyle::Dot ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(HasLine(surface, {5, 238}, {995, 238}));
}

}  // namespace shoe_seat_plan_figure_test
