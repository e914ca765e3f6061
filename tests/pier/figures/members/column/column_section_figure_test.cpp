// The column's cross-section figure on the recorder (member_fixtures.h: 10 units per mm, lines 28
// high, p = 42). A frame 1400 wide and 752 high fits a 1000 × 1000 section at c = min((752 − 6p) /
// 1000, (1400 − 4p − 8) / 1000) = 0.5: drawn 500 × 500 about (84 + (1400 − 168 − 500 − 8) / 2 + 250,
// 3p + 250) = (696, 376), edges x 446 and 946, y 126 and 626.

#include "pier/figures/members/column/column_section_figure.h"

#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_koban.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "../member_fixtures.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace column_section_figure_test {

using namespace member_test;
using pier::figures::DrawColumnSectionFigure;

constexpr graphics::Rect kFrame{0, 752, 1400, 0};

class ColumnSectionFigure : public ::testing::Test {
protected:
    void SetUp() override { g_UnitSystem = 1; }
    test_support::GlobalsScope globals;
    MemberSurface surface;
};

TEST_F(ColumnSectionFigure, ACircleDrawsOneRedCirclePerBarLayerAndItsWidthOnly) {
    CRcCircle circle(500.0, 0.0);
    circle.SetLayerCount(0, 2);
    circle.SetLayerCover(0, 100.0);
    circle.SetLayerCover(1, 150.0);
    DrawColumnSectionFigure(surface, kFrame, circle, 0, 0);

    const auto outline = CallsIn(surface, Kind::DrawArc, {0, 0, 0});
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(ArcCentre(outline[0]), (Point{696, 376}));
    EXPECT_EQ(ArcRadius(outline[0]), 250);
    // The layers at trunc((R − t)·c): (500 − 100)/2 and (500 − 150)/2.
    const auto bars = CallsIn(surface, Kind::DrawArc, kRed);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(ArcRadius(bars[0]), 200);
    EXPECT_EQ(ArcRadius(bars[1]), 175);
    EXPECT_EQ(ArcCentre(bars[1]), (Point{696, 376}));
    // Only the width: below at y = p, its extension lines from mm(0.8) below the circle's side
    // points (at the centre's height) to mm(0.8) below the line.
    EXPECT_EQ(SortedTexts(surface), Sorted({"1000", "起点側", "終点側"}));
    EXPECT_TRUE(HasLine(surface, {446, 42}, {946, 42}));
    EXPECT_TRUE(HasLine(surface, {446, 368}, {446, 34}));
    // Side 0 centred in the box p high from y = p: x 446 + (500 − 84)/2, top 42 − (42 − 28)/2; side 1
    // in the box whose top lies 3p above the section's top.
    EXPECT_EQ(TextAt(surface, "起点側"), (Point{654, 35}));
    EXPECT_EQ(TextAt(surface, "終点側"), (Point{654, 745}));
}

TEST_F(ColumnSectionFigure, AHollowRectangleAddsItsHollowAndBothHollowDimensions) {
    CRcRectangle rectangle(1000.0, 1000.0, 400.0, 600.0);
    rectangle.SetHollowFlag(1);
    rectangle.SetLayerCount(0, 1);
    rectangle.GetBarLayer(0, 0)->SetCover(100.0);
    rectangle.SetFaceBarCentroid(0, 100.0);
    rectangle.SetFaceBarCentroid(1, 0.0005);  // too shallow for a link of the chain
    DrawColumnSectionFigure(surface, kFrame, rectangle, 0, 0);

    // The hollow 300 × 200 about the centre, its width at y = 2p and its height at x = right + p.
    EXPECT_TRUE(HasLine(surface, {546, 276}, {846, 276}));
    EXPECT_TRUE(HasLine(surface, {546, 84}, {846, 84}));
    EXPECT_TRUE(HasLine(surface, {988, 276}, {988, 476}));
    // The height at x = right + 2p.
    EXPECT_TRUE(HasLine(surface, {1030, 126}, {1030, 626}));
    // The upper face's layer 100 deep at 376 + 0.5·(500 − 100), 4 % of the width in from each end.
    EXPECT_TRUE(HasLine(surface, {466, 576}, {926, 576}));
    // The chain at x = left − p: the lower bars' 0.0005 gets no link; 899.9995 (449 units) and 100.
    int links = 0;
    for (const auto& line : surface.CallsOf(Kind::DrawLine))
        links += line.points[0].x == 404 && line.points[1].x == 404 ? 1 : 0;
    EXPECT_EQ(links, 2);
    EXPECT_TRUE(HasLine(surface, {404, 126}, {404, 575}));
    EXPECT_TRUE(HasLine(surface, {404, 575}, {404, 625}));
    EXPECT_EQ(SortedTexts(surface), Sorted({"1000", "1000", "600", "400", "900", "100", "起点側", "終点側"}));
}

TEST_F(ColumnSectionFigure, ThePerpendicularDirectionStandsALyingOval) {
    CRcHKoban oval(600.0, 1000.0, 0.0, 0.0);
    const auto centres = [&](int direction) {
        surface.Clear();
        DrawColumnSectionFigure(surface, kFrame, oval, direction, 0);
        std::vector<Point> at;
        for (const auto& arc : CallsIn(surface, Kind::DrawArc, {0, 0, 0})) at.push_back(ArcCentre(arc));
        return at;
    };
    const std::vector<Point> lying = centres(0);
    ASSERT_EQ(lying.size(), 2u);
    EXPECT_EQ(lying[0].y, lying[1].y);
    EXPECT_LT(lying[0].x, lying[1].x);
    const std::vector<Point> standing = centres(1);
    ASSERT_EQ(standing.size(), 2u);
    EXPECT_EQ(standing[0].x, standing[1].x);
    // A standing oval's arcs run 0°-180° and 180°-360°: the upper one starts at its right.
    const auto arcs = CallsIn(surface, Kind::DrawArc, {0, 0, 0});
    EXPECT_EQ(arcs[0].points[0].y, ArcCentre(arcs[0]).y);
    EXPECT_GT(arcs[0].points[0].x, ArcCentre(arcs[0]).x);
}

// One layer of bars placed one by one on a face of a level-2 section.
void PlaceBars(CRcBase& section, int face, double cover, std::initializer_list<double> at) {
    auto* layout = static_cast<CRcSteelBarRectangleLevel2*>(section.GetBarLayout(face));
    layout->SetLayerCount(1);
    CRcSteelBarSuitePosition* layer = layout->GetLayer(0);
    layer->SetCover(cover);
    layer->SetBarCount(static_cast<int>(at.size()));
    int j = 0;
    for (double x : at) layer->SetBarPosition(j++, x, 0);
}

TEST_F(ColumnSectionFigure, ALevel2SectionWithBarDetailDrawsEveryFacesBarsFromFirstToLast) {
    // With bar detail the frame leaves 5p beside the section: c = min((752 − 6p) / 1000,
    // (1400 − 5p − 8) / 1000) = 0.5, centre x 2p + (1400 − 5p − 500 − 8) / 2 + 250 = 675, y 376.
    CRcSectionLevel2Rectangle section(1000.0, 1000.0, 0.0, 0.0);
    PlaceBars(section, kFaceUpper, 100.0, {-200.0, 0.0, 200.0});
    PlaceBars(section, kFaceLeft, 100.0, {-300.0, 0.0, 300.0});
    PlaceBars(section, kFaceRight, 50.0, {-400.0, 400.0});
    DrawColumnSectionFigure(surface, kFrame, section, 0, 1);
    // The upper face 100 deep: y 376 + 0.5·(500 − 100) = 576, x 675 ± 0.5·200.
    EXPECT_TRUE(HasLine(surface, {575, 576}, {775, 576}));
    // The left face 100 in: x 675 − 0.5·400 = 475, y 376 ± 0.5·300; the right face 50 in:
    // x 675 + 0.5·450 = 900, y 376 ± 0.5·400.
    EXPECT_TRUE(HasLine(surface, {475, 226}, {475, 526}));
    EXPECT_TRUE(HasLine(surface, {900, 176}, {900, 576}));
    // The sides across the direction are named beside the section.
    const auto texts = SortedTexts(surface);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "左側"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "右側"), texts.end());
}

TEST_F(ColumnSectionFigure, ASectionWithoutSizeDrawsNothing) {
    CRcCircle circle(0.0, 0.0);
    DrawColumnSectionFigure(surface, kFrame, circle, 0, 0);
    EXPECT_TRUE(surface.DrawingCalls().empty());
    // The surface's font and pens are its own again.
    EXPECT_EQ(surface.GetFont(), graphics::Font{});
}

}  // namespace column_section_figure_test
