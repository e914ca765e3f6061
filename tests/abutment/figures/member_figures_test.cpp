// The abutment's figures of its members and their results on the recorder's report page (MM_TEXT at
// 254 dpi: 10 units a millimetre, y downward; the figures' 8-point font 28 units high, line height 28).
// Values worked by hand in the comments, in figure coordinates (y upward from the box's bottom).

#include "abutment/figures/loads/earth_intensity_figure.h"
#include "abutment/figures/loads/overload_figure.h"
#include "abutment/figures/members/member_section_figure.h"
#include "abutment/figures/members/wall_result_figures.h"
#include "abutment/figures/members/wall_structure_figure.h"
#include "abutment/model/wall/wall_info.h"

#include "abutment/calc/support/small_abutments.h"
#include "common/graphics/figure/figure_context.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "pier/figures/loads/load_figure_fixtures.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace abutment_member_figures_test {
namespace {

using abutment::figures::DrawEarthPressureIntensityFigure;
using graphics::EarthIntensityProfile;
using graphics::EarthIntensityWidth;
using load_figure_test::AllTexts;
using load_figure_test::At;
using load_figure_test::HasLine;
using load_figure_test::OnPage;
using load_figure_test::Page;
using load_figure_test::PolygonsIn;
using load_figure_test::TextAt;
using load_figure_test::TextsNamed;

constexpr graphics::Colour kGrey{192, 192, 192};

class AbutmentIntensityFigure : public ::testing::Test {
protected:
    void SetUp() override { graphics::GetFigureContext() = graphics::FigureContext{}; }
    Page page;
};

// p = 0, 10, 20, 30 over three layers of 1 m, the earth-pressure formulas' box 350 high.
//  Without the triangle in a box 612 wide: R = 30, r = min(300/30, (612 − 360 − 1.5 × 28)/30) = 7
//   (the pier's 26 mm + 10 units would leave 300/30 = 10); zero line K = 100; s = (350 − 56)/3 = 98:
//   levels 28, 126, 224, 322; points x 100, 170, 240, 310; chain at 310 + 260 + 42 = 612.
//  With the triangle b = 4 m over c = 3 m in a box 1100 wide: r = 300/30 = 10 (no room limit);
//   s = min(98, (1100 − 300 − 84 − 420)/4 = 74) = 74: levels 28, 102, 176, 250; points 100 … 400;
//   chain at 400 + 302 = 702; O = 100 + 10 × 30 + 290 + 84 = 774, top width 74 × 4 = 296 → 1070;
//   the widths at the lower layers' tops (1 + 1) × 4/3 = 2.667 m and 1 × 4/3 = 1.333 m.
TEST_F(AbutmentIntensityFigure, ScalesAndTheActingWidthAsWorkedByHand) {
    struct Case {
        const char* name;
        int width;
        EarthIntensityWidth triangle;
        double scale;
        std::vector<graphics::Point> diagram;  // the grey outline
        int chainX;
        std::vector<std::string> widthTexts;
    };
    const Case cases[] = {
        {"no triangle", 612, {}, 98.0, {{100, 322}, {100, 322}, {170, 224}, {240, 126}, {310, 28}, {100, 28}}, 612, {}},
        {"triangle", 1100, {true, 4.0, 3.0}, 74.0,
         {{100, 250}, {100, 250}, {200, 176}, {300, 102}, {400, 28}, {100, 28}}, 702, {"2.667", "1.333", "4.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page.Clear();
        graphics::Rect box{0, 0, c.width, 350};
        EXPECT_EQ(DrawEarthPressureIntensityFigure(page, box, 1, {{0.0, 10.0, 20.0, 30.0}, {1.0, 1.0, 1.0}, 0.0}, 2,
                                                   c.triangle),
                  1);
        EXPECT_EQ(box.left, 0);
        EXPECT_EQ(box.top, 0);
        EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, c.scale);
        // p0 = 0: the full triangle between the zero line and the intensities, closed along the bottom.
        const auto grey = PolygonsIn(page, kGrey);
        ASSERT_EQ(grey.size(), 1u);
        EXPECT_EQ(grey[0], OnPage(c.diagram));
        const int top = c.diagram[0].y, y1 = c.diagram[2].y, y2 = c.diagram[3].y;
        EXPECT_TRUE(HasLine(page, {c.chainX, y1}, {c.chainX, top}));
        EXPECT_TRUE(HasLine(page, {c.chainX, 28}, {c.chainX, y2}));
        EXPECT_EQ(TextsNamed(page, "1.000").size(), 3u);
        // "ph=%7.2f " with its unit, 0.8 mm right of the widest point; none for the top's 0.
        const int xv = c.diagram[4].x + 8;
        EXPECT_EQ(TextAt(page, "ph=  30.00 "), load_figure_test::At(xv, 28 + 28));
        EXPECT_TRUE(TextsNamed(page, "ph=   0.00 ").empty());
        EXPECT_EQ(TextsNamed(page, "k").size(), 3u);
        for (const std::string& text : c.widthTexts) EXPECT_EQ(TextsNamed(page, text).size(), 1u) << text;
        const bool triangle = c.triangle.drawn;
        EXPECT_EQ(HasLine(page, {774, 250}, {774, 28}), triangle);
        EXPECT_EQ(HasLine(page, {774, 28}, {1070, 250}), triangle);
        EXPECT_EQ(HasLine(page, {1070, 250}, {774, 250}), triangle);
        // The layers' three heights, three values each with its unit in five runs ("k", "N", "/", "m",
        // the raised "2"), and the triangle's three widths.
        EXPECT_EQ(AllTexts(page).size(), 3u + 3u * 6u + (triangle ? 3u : 0u));
    }
}

// The triangle's widths at the layer boundaries divide by its height: a height that is 0, negative or
// not a number draws nothing and leaves the caller's box as it was, as does a width that is not finite.
TEST_F(AbutmentIntensityFigure, AnActingWidthWithoutHeightDrawsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const EarthIntensityWidth widths[] = {{true, 2.0, 0.0}, {true, 2.0, -1.0}, {true, 2.0, nan}, {true, inf, 3.0},
                                          {true, 0.0, 0.0}};
    for (const EarthIntensityWidth& w : widths) {
        page.Clear();
        graphics::Rect box{40, 50, 1140, 400};
        EXPECT_EQ(DrawEarthPressureIntensityFigure(page, box, 1, {{0.0, 10.0, 20.0, 30.0}, {1.0, 1.0, 1.0}, 0.0}, 2, w),
                  0);
        EXPECT_TRUE(page.Calls().empty()) << w.width << " over " << w.height;
        EXPECT_EQ(box.left, 40);
        EXPECT_EQ(box.top, 50);
    }
    // A triangle of no width over a real height is drawn (a line), and its width reads 0.
    graphics::Rect box{0, 0, 1100, 350};
    EXPECT_EQ(DrawEarthPressureIntensityFigure(page, box, 1, {{0.0, 10.0, 20.0, 30.0}, {1.0, 1.0, 1.0}, 0.0}, 2,
                                               {true, 0.0, 3.0}),
              1);
    EXPECT_EQ(TextsNamed(page, "0.000").size(), 3u);
}

class AbutmentWallFigure : public ::testing::Test {
protected:
    void SetUp() override { graphics::GetFigureContext() = graphics::FigureContext{}; }
    // The small abutment's wall (HP 1.2, BP 0.4, BS 0.8) standing Hw high.
    void Configure(bool varying, double Hw, double BP, double BS) {
        abutment::test::ConfigureSmallAbutment(model, {1, 0, varying, 0});
        abutment::CTarvoStructWall wall;
        model.GetStructWall(wall);
        wall.m_dHw = Hw;
        wall.m_dThicknessDifference = varying ? BS + BP - wall.m_dBW : 0.0;
        wall.m_dBP = BP;
        wall.m_dBS = BS;
        model.SetStructWall(wall);
    }
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    Page page;
};

// The overload section's box 120 × 45 mm = 1200 × 450: g = 5, a = 25, p = 30, l = 1.5 × 28 = 42.
//  Hw 6 m, BS + BP = 1.2: s = min((450 − 84 − 30 − 25 − 5)/6 = 51, 1190/1.2) = 51;
//   A = (int)(5 + (1190 − 61.2)/2) = 569, yB = 5 + 42 + (450 − 84 − 306 − 60)/2 = 47; the seat at
//   47 + (int)244.8 = 291, the top 47 + 306 = 353; xI = 569 + 40 = 609, xJ = 569 + 61 = 630; arrows at 609,
//   624 and 630 from 383 down to 353; BP's dimension "400" at 353 + 55 = 408, BW's "1200" (or "1000") at 5.
//  Varying thickness (BW 1.0, H1 3, H2 1): the back face from the top down to 47 + 153 = 200, across to
//   (569 + 51, 47 + 102) = (620, 149), down to the base.
//  Hw 0: s = 1190/1.2 = 991.67 from the width alone; the wall outline draws nothing.
TEST_F(AbutmentWallFigure, TheWallAndItsOverloadAsWorkedByHand) {
    struct Case {
        const char* name;
        bool varying;
        double Hw;
        std::vector<std::pair<graphics::Point, graphics::Point>> lines;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"constant thickness", false, 6.0,
         {{{569, 47}, {569, 291}}, {{569, 291}, {609, 291}}, {{609, 291}, {609, 353}}, {{630, 353}, {630, 47}},
          {{569, 47}, {630, 47}}, {{609, 383}, {630, 383}}, {{609, 383}, {609, 353}}, {{624, 383}, {624, 353}},
          {{630, 383}, {630, 353}}, {{609, 388}, {609, 413}}, {{630, 42}, {630, 0}}, {{569, 42}, {569, 0}}},
         {"400", "1200"}},
        {"varying thickness", true, 6.0,
         {{{630, 353}, {630, 200}}, {{630, 200}, {620, 149}}, {{620, 149}, {620, 47}}, {{569, 47}, {620, 47}}},
         {"400", "1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page.Clear();
        Configure(c.varying, c.Hw, 0.4, 0.8);
        graphics::Rect box{0, 0, 1200, 450};
        EXPECT_EQ(abutment::figures::DrawOverloadFigure(model, page, box), 1);
        EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 51.0);
        for (const auto& [a, b] : c.lines) EXPECT_TRUE(HasLine(page, a, b)) << a.x << "," << a.y << " " << b.x << "," << b.y;
        EXPECT_EQ(AllTexts(page), c.texts);
        EXPECT_FALSE(HasLine(page, {639, 383}, {639, 353}));
    }
    // No wall height: the width decides, and no wall is drawn above the base line.
    page.Clear();
    Configure(false, 0.0, 0.4, 0.8);
    graphics::Rect box{0, 0, 1200, 450};
    EXPECT_EQ(abutment::figures::DrawOverloadFigure(model, page, box), 1);
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 1190.0 / 1.2);
    // A = 5, yB = 5 + 42 + (450 − 84 − 60)/2 = 200: at the front face only the extension line 195 → 153.
    int frontLines = 0;
    const int frontX = load_figure_test::At(5, 0).x;
    for (const auto& call : page.CallsOf(load_figure_test::Kind::DrawLine))
        frontLines += call.points[0].x == frontX && call.points[1].x == frontX ? 1 : 0;
    EXPECT_EQ(frontLines, 1);
    EXPECT_TRUE(HasLine(page, {5, 195}, {5, 153}));
    // Neither height nor parapet and seat: nothing to fit, nothing drawn, the box left as it was.
    page.Clear();
    Configure(false, 0.0, 0.0, 0.0);
    graphics::Rect none{10, 20, 1210, 470};
    EXPECT_EQ(abutment::figures::DrawOverloadFigure(model, page, none), 0);
    EXPECT_TRUE(page.DrawingCalls().empty());
    EXPECT_EQ(none.left, 10);
}

// The wall chapter's box, 1200 wide and 734 high (so that the scale comes out whole): l = 42, g = 8.
//  s = min((734 − 126 − 8)/6 = 100, (1200 − 168)/1.2 = 860) = 100; xF = 84 + (1032 − 120)/2 = 540;
//  yB = 42 + (734 − 126 − 600 − 8)/2 + 8 = 50, yT = 650, yS = 530; xS = 620, xK = 660 (640 with BW 1.0).
//  Left chain at 498: 4800 and 1200; top chain at 692: 800, 400; BW at 8.
//  Varying thickness (H1 3, H2 1, taper 0.2): xP = 660; the back face down to 350, across to (640, 250),
//  down to the base; right chain at 702: 2000, 1000, 3000; the taper's 200 at 250 − 42 = 208.
TEST_F(AbutmentWallFigure, WallStructureAsWorkedByHand) {
    struct Case {
        const char* name;
        bool varying;
        std::vector<std::pair<graphics::Point, graphics::Point>> lines;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"constant thickness", false,
         {{{0, 50}, {1200, 50}}, {{540, 50}, {540, 530}}, {{540, 530}, {620, 530}}, {{620, 530}, {620, 650}},
          {{620, 650}, {660, 650}}, {{660, 650}, {660, 50}}, {{490, 530}, {532, 530}}},
         {"竪壁基部", "4800", "1200", "800", "400", "1200"}},
        {"varying thickness", true,
         {{{620, 650}, {660, 650}}, {{660, 650}, {660, 350}}, {{660, 350}, {640, 250}}, {{640, 250}, {640, 50}},
          {{660, 342}, {660, 200}}},
         {"竪壁基部", "4800", "1200", "800", "400", "1000", "2000", "1000", "3000", "200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page.Clear();
        Configure(c.varying, 6.0, 0.4, 0.8);
        graphics::Rect box{0, 0, 1200, 734};
        EXPECT_EQ(abutment::figures::DrawWallStructureFigure(model, page, box), 1);
        EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 100.0);
        for (const auto& [a, b] : c.lines) EXPECT_TRUE(HasLine(page, a, b)) << a.x << "," << a.y << " " << b.x << "," << b.y;
        EXPECT_EQ(AllTexts(page), c.texts);
    }
}

// The scale divides by the wall height and by the seat and parapet width: without either, or in a box
// with no room, no figure, the box left as it was.
TEST_F(AbutmentWallFigure, WallStructureWithoutHeightOrWidthDrawsNothing) {
    struct Case {
        const char* name;
        double Hw, BP, BS;
        graphics::Rect box;
    };
    const Case cases[] = {
        {"no height", 0.0, 0.4, 0.8, {10, 20, 1210, 754}},
        {"no seat or parapet", 6.0, 0.0, 0.0, {10, 20, 1210, 754}},
        {"nothing", 0.0, 0.0, 0.0, {10, 20, 1210, 754}},
        {"height not a number", std::numeric_limits<double>::quiet_NaN(), 0.4, 0.8, {10, 20, 1210, 754}},
        {"no box", 6.0, 0.4, 0.8, {10, 20, 10, 20}},
        {"height and width too small for a scale", 1e-310, 0.0, 1e-310, {10, 20, 1210, 754}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page.Clear();
        Configure(false, c.Hw, c.BP, c.BS);
        graphics::Rect box = c.box;
        EXPECT_EQ(abutment::figures::DrawWallStructureFigure(model, page, box), 0);
        EXPECT_TRUE(page.DrawingCalls().empty());
        EXPECT_EQ(box.left, c.box.left);
        EXPECT_EQ(box.top, c.box.top);
        EXPECT_EQ(page.GetFont().height, load_figure_test::kFontHeight);
    }
}

// A rectangle of width × height (the section's unit) with one bar layer a face at these depths, each
// face's bar centroid at its layer.
std::unique_ptr<CRcBase> Rectangle(int kind, double width, double height, double depth0, double depth1 = 0.0) {
    std::unique_ptr<CRcBase> section = CreateRcSection(kind);
    section->SetWidth(width);
    section->SetHeight(height);
    section->SetLayerCount(0, 1);
    section->GetBarLayer(0, 0)->SetCover(depth0);
    section->SetFaceBarCentroid(0, depth0);
    if (kind == kRcRectangleDbl) {
        section->SetLayerCount(1, 1);
        section->GetBarLayer(1, 0)->SetCover(depth1);
        section->SetFaceBarCentroid(1, depth1);
    }
    return section;
}

class AbutmentMemberSection : public ::testing::Test {
protected:
    void SetUp() override { graphics::GetFigureContext() = graphics::FigureContext{}; }
    Page page;
};

// g = 0.8 mm = 8, p = 1.5 × 28 = 42.
//  Wall table, 1400 × 500, both faces, 1000 × 800 mm, back bars 100 deep, front 120: free height
//   500 − 32 − 56 − 42 = 370; s = min(370/800 = 0.4625, (1400 − 168)/1000) = 0.4625 (the height
//   decides); x0 = (int)(84 + (1232 − 462.5)/2) = 468, x1 = 468 + 462 = 930; y0 = 42 + 16 + 28 = 86,
//   y1 = 86 + 370 = 456; layers inset (int)(0.04 × 462) = 18: back at 86 + (int)(0.4625 × 700) = 409,
//   front at 86 + (int)55.5 = 141; the chain 120, 580, 100.
//  Write-up, 1400 × 320, one face, 2000 × 200 mm, bars 50 deep: free 320 − 16 − 42 = 262, s = min(1.31,
//   1232/2000 = 0.616) = 0.616 (the width decides); x0 = 84, x1 = 1316; y0 = 50, y1 = 50 + 123 = 173;
//   inset 49; from the bottom the layer at 50 + (int)(0.616 × 150) = 142, chain 150, 50; from the top at
//   50 + (int)30.8 = 80, chain 50, 150.
//  Older units, 100 × 80 cm with the back bars at 0 (no dimension for 0): "%10.1f", chain 12.0, 68.0.
TEST_F(AbutmentMemberSection, ScaleLayersAndDimensionsAsWorkedByHand) {
    struct Case {
        const char* name;
        std::unique_ptr<CRcBase> section;
        int boxHeight, unitSystem;
        bool fromTop, twoFaces;
        double scale;
        int x0, x1, y0, y1;
        std::vector<int> layerYs;
        std::vector<std::string> texts;  // in drawing order
    };
    Case cases[] = {
        {"wall table", Rectangle(kRcRectangleDbl, 1000.0, 800.0, 100.0, 120.0), 500, 1, false, true, 0.4625, 468, 930,
         86, 456, {409, 141}, {"120", "580", "100", "800", "1000", "背面側", "前面側"}},
        {"bars from the bottom", Rectangle(kRcRectangleSingle, 2000.0, 200.0, 50.0), 320, 1, false, false, 0.616, 84,
         1316, 50, 173, {142}, {"150", "50", "200", "2000"}},
        {"bars from the top", Rectangle(kRcRectangleSingle, 2000.0, 200.0, 50.0), 320, 1, true, false, 0.616, 84, 1316,
         50, 173, {80}, {"50", "150", "200", "2000"}},
        {"older units", Rectangle(kRcRectangleDbl, 100.0, 80.0, 0.0, 12.0), 500, 0, false, true, 370.0 / 80.0, 0, 0, 86,
         456, {}, {"12.0", "68.0", "80.0", "100.0", "背面側", "前面側"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        page.Clear();
        graphics::Rect box{0, 0, 1400, c.boxHeight};
        ASSERT_TRUE(abutment::figures::DrawMemberSectionFigure(page, box, c.section.get(), c.unitSystem, c.fromTop,
                                                               c.twoFaces));
        EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, c.scale);
        EXPECT_EQ(AllTexts(page), c.texts);
        if (c.layerYs.empty()) continue;
        EXPECT_TRUE(HasLine(page, {c.x0, c.y0}, {c.x1, c.y0}));
        EXPECT_TRUE(HasLine(page, {c.x1, c.y1}, {c.x0, c.y1}));
        const int inset = static_cast<int>(0.04 * (c.x1 - c.x0));
        for (const int y : c.layerYs) EXPECT_TRUE(HasLine(page, {c.x0 + inset, y}, {c.x1 - inset, y})) << y;
        // The height's extension lines on the left, 2p + g to g short of the section.
        EXPECT_TRUE(HasLine(page, {c.x0 - 84 - 8, c.y1}, {c.x0 - 8, c.y1}));
    }
}

// No section, one of another shape, one without width or height, or a box with no room: nothing drawn,
// the surface's pen and font as they were.
TEST_F(AbutmentMemberSection, SectionsThatCannotBeDrawnLeaveTheSurfaceAlone) {
    struct Case {
        const char* name;
        std::unique_ptr<CRcBase> section;
        graphics::Rect box;
    };
    Case cases[] = {
        {"none", nullptr, {0, 0, 1400, 500}},
        {"circle", CreateRcSection(kRcCircle), {0, 0, 1400, 500}},
        {"general rectangle", CreateRcSection(kRcRectangle), {0, 0, 1400, 500}},
        {"no width", Rectangle(kRcRectangleDbl, 0.0, 800.0, 100.0, 100.0), {0, 0, 1400, 500}},
        {"no height", Rectangle(kRcRectangleSingle, 1000.0, 0.0, 100.0), {0, 0, 1400, 500}},
        {"height not a number", Rectangle(kRcRectangleSingle, 1000.0, std::numeric_limits<double>::quiet_NaN(), 1.0),
         {0, 0, 1400, 500}},
        {"no box", Rectangle(kRcRectangleDbl, 1000.0, 800.0, 100.0, 100.0), {20, 30, 20, 30}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        page.Clear();
        const graphics::Pen pen = page.GetPen();
        EXPECT_FALSE(abutment::figures::DrawMemberSectionFigure(page, c.box, c.section.get(), 1, false, true));
        EXPECT_TRUE(page.DrawingCalls().empty());
        EXPECT_EQ(page.GetFont().height, load_figure_test::kFontHeight);
        EXPECT_EQ(page.GetPen().width, pen.width);
    }
}


// The wall's result diagrams in a frame 1200 × 1000 at the page's corner (figure y 0 at its bottom),
// laid out by hand: axis x 600, the shear labels at x 200, 100 units a metre, the base at y 100 and
// the checked top 5.5 m higher at y 650 (the layout names the lower level yTop, as the shared height
// layout computes it; both namings must give the same picture).
class AbutmentWallDiagram : public ::testing::Test {
protected:
    void SetUp() override {
        graphics::FigureContext& c = graphics::GetFigureContext();
        c = graphics::FigureContext{};
        graphics::SetFigureScale(page);
        c.offsetX = 0;
        c.offsetY = 0;
        c.originX = 0;
        c.originY = 1000 * c.ySign;
        graphics::SetFigureLineHeight(page);
        layout.right = 1200;
        layout.bottom = 1000;
        layout.verticalScale = 100.0;
        layout.xAxis = 600;
        layout.yTop = 100;
        layout.yBase = 650;
        layout.x = {200, 0, 0, 0};
    }
    void AddRange(double start, const char* bar, int sets, double spacing) {
        auto range = std::make_unique<CRcShearStArrInfo>();
        range->m_dStoredValue = start;
        range->m_strBarName = bar;
        range->m_nSets = sets;
        range->m_dSpacing = spacing;
        wall.InsertShearBarRange(std::move(range), static_cast<std::ptrdiff_t>(wall.GetShearBarRangeCount()));
    }
    int LinesAcross(int y) const {
        int n = 0;
        for (const auto& call : page.Calls())
            if (call.kind == load_figure_test::Kind::DrawLine && call.points[0].y == call.points[1].y &&
                call.points[0].y == load_figure_test::At(0, y).y)
                ++n;
        return n;
    }
    Page page;
    abutment::CAbutTWallInfo wall;
    abutment::CWallDiagramLayout layout;
};

// Ticks at every whole metre above the base below the checked height: count = ceil(H) − 1, at
// y = 100 + 100 k; every fifth 1.5 mm (15 units) to each side, the others 0.8 mm (8 units).
//  H = 5.5: 200, 300, 400, 500 (±8) and 600 (±15), none at the top 650. H = 3: 200, 300, not 400.
//  H = 1 (not above 1 m) and H = 0: the axis alone.
TEST_F(AbutmentWallDiagram, HeightTicksEveryMetreAndLongerEveryFifth) {
    struct Case {
        double height;
        bool swapped;  // the layout's levels named the other way round
        std::vector<std::pair<int, int>> ticks;  // y, half length
    };
    const std::vector<Case> cases = {
        {5.5, false, {{200, 8}, {300, 8}, {400, 8}, {500, 8}, {600, 15}}},
        {5.5, true, {{200, 8}, {300, 8}, {400, 8}, {500, 8}, {600, 15}}},
        {3.0, false, {{200, 8}, {300, 8}}},
        {1.0, false, {}},
        {0.0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "H " << c.height << (c.swapped ? " swapped" : ""));
        page.Clear();
        wall.m_bending[0].m_dCheckedHeight = c.height;
        if (c.swapped) std::swap(layout.yTop, layout.yBase);
        abutment::figures::DrawWallHeightTicks(page, wall, layout);
        if (c.swapped) std::swap(layout.yTop, layout.yBase);
        EXPECT_TRUE(HasLine(page, {600, 0}, {600, 1000}));
        EXPECT_EQ(page.DrawingCalls().size(), 1 + c.ticks.size());
        for (const auto& [y, half] : c.ticks) EXPECT_TRUE(HasLine(page, {600 - half, y}, {600 + half, y})) << y;
    }
}

// Three ranges on a wall of 5.5 m: the first from the base (its stored 0.3 m is not used) to 2.0 m,
// then 2.0 → 4.5 m and the last 4.5 → 5.5 m: lengths 2000, 2500, 1000 mm at y 100 → 300 → 550 → 650;
// lines at the tops 300 and 550 from 200 − 8 to 600 − 8, none at 650. Spacing "%10.1fmm" under SI
// units, "%10.2fcm" otherwise (the values as stored: 250 → "250.0mm"; 25 → "25.00cm").
TEST_F(AbutmentWallDiagram, ShearBarRangesFromTheBaseToTheCheckedTop) {
    wall.m_bending[0].m_dCheckedHeight = 5.5;
    AddRange(0.3, "D16", 2, 250.0);
    AddRange(2.0, "D13", 1, 300.0);
    AddRange(4.5, "D13", 2, 125.5);
    struct Case {
        int unitSystem;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {1, {"2000", "D16-2本@250.0mm", "2500", "D13-1本@300.0mm", "1000", "D13-2本@125.5mm"}},
        {0, {"2000", "D16-2本@250.00cm", "2500", "D13-1本@300.00cm", "1000", "D13-2本@125.50cm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitSystem);
        test_support::GlobalsScope globals;
        g_UnitSystem = c.unitSystem;
        page.Clear();
        abutment::figures::DrawWallShearBarRanges(page, wall, layout);
        EXPECT_EQ(AllTexts(page), c.texts);
        EXPECT_TRUE(HasLine(page, {192, 300}, {592, 300}));
        EXPECT_TRUE(HasLine(page, {192, 550}, {592, 550}));
        EXPECT_EQ(LinesAcross(650), 0);
    }
}


// The shear figure over one shear case governing both faces, points at 0 and 5.5 m: capacity 200 and
// 100, second value 100 and 50, design shear 150 and −20; 2 units a kN. Front (to the left of 600):
// green (600,100) (200,100) (400,650) (600,650), the second value (400,100) (500,650), red
// (300,100) → (560,650) (|−20| = 20 → 40 units); back mirrored: green (1000,100) (800,650).
// Value ticks every 50 kN (100 units) up to 200: offsets 100 … 400, every second 1.5 mm and labelled
// "100", "200" on both sides; the others ±8.
TEST_F(AbutmentWallDiagram, ShearFigureAsWorkedByHand) {
    auto base = abutment::CAbutTWallInfo::CreateSectionRoot(0);
    base->AddResult(std::make_unique<CRcWallMomentResult>());
    wall.SetSection(std::move(base), 0);
    wall.m_nBendingDone = 1;
    ASSERT_EQ(wall.BuildShearCases(), 1);
    abutment::CWallShearCaseInfo* shearCase = wall.GetShearCase(0);
    ASSERT_NE(shearCase, nullptr);
    shearCase->AddShearPosition(0.0, 0);
    shearCase->AddShearPosition(5.5, 0);
    ASSERT_EQ(shearCase->GetCount(), 2u);
    const double values[2][3] = {{200.0, 100.0, 150.0}, {100.0, 50.0, -20.0}};
    for (int i = 0; i < 2; ++i) {
        CRcBeamShearResult* result = shearCase->GetShearResult(i);
        ASSERT_NE(result, nullptr);
        result->m_dCapacityTotal = values[i][0];
        result->m_dSc = values[i][1];
        result->SetShear(values[i][2]);
    }
    for (auto& governing : wall.m_governingShear) governing.m_nShearCase = 0;
    wall.m_bending[0].m_dCheckedHeight = 5.5;
    layout.horizontalScale = 2.0;
    layout.tickStep = 50.0;
    layout.valueMax = 200.0;
    layout.textGap2 = 2;
    layout.lineHeight = 28;

    EXPECT_EQ(abutment::figures::DrawWallBaseShearFigure(page, wall, layout), 1);
    const auto green = PolygonsIn(page, graphics::Colour{96, 255, 96});
    ASSERT_EQ(green.size(), 2u);
    EXPECT_EQ(green[0], OnPage({{600, 100}, {200, 100}, {400, 650}, {600, 650}}));
    EXPECT_EQ(green[1], OnPage({{600, 100}, {1000, 100}, {800, 650}, {600, 650}}));
    const auto second = PolygonsIn(page, graphics::Colour{192, 255, 255});
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], OnPage({{600, 100}, {400, 100}, {500, 650}, {600, 650}}));
    EXPECT_TRUE(HasLine(page, {300, 100}, {560, 650}));
    EXPECT_TRUE(HasLine(page, {900, 100}, {640, 650}));
    for (const int y : {100, 650}) {
        EXPECT_TRUE(HasLine(page, {500, y - 8}, {500, y + 8})) << y;
        EXPECT_TRUE(HasLine(page, {400, y - 15}, {400, y + 15})) << y;
        EXPECT_TRUE(HasLine(page, {1000, y - 15}, {1000, y + 15})) << y;
    }
    EXPECT_EQ(AllTexts(page), (std::vector<std::string>{"橋座", "壁基部", "前面側", "背面側", "100", "100", "200", "200"}));

    for (const double scale : {0.0, std::numeric_limits<double>::quiet_NaN()}) {
        page.Clear();
        layout.horizontalScale = scale;
        EXPECT_EQ(abutment::figures::DrawWallBaseShearFigure(page, wall, layout), 0);
        EXPECT_TRUE(page.Calls().empty());
    }
}

}  // namespace
}  // namespace abutment_member_figures_test
