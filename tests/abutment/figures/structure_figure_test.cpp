// The abutment's structure overview on the recorder: the fit worked apart from the program
// (tools/abutment_figures/structure_fit.py) for the small abutments of the calculation tests in a
// box of 2000 × 1500 units of 0.1 mm with the recorder's line height u = 16 + 3 = 19; the failure
// display; and what the views draw and leave out.

#include "abutment/figures/figure_model.h"
#include "abutment/figures/structure/structure_figure.h"
#include "abutment/figures/structure/structure_fit.h"
#include "abutment/figures/structure/structure_flags.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/sketch/pile_draw_build.h"
#include "abutment/calc/support/small_abutments.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/water_level_info.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace abutment_structure_figure_test {
namespace {

using abutment::CTarvoACalc;
using graphics::GetFigureContext;
using graphics::MapMode;
using graphics::Point;
using graphics::RecordingSurface;
using Kind = graphics::RecordingSurface::CallKind;
namespace figures = abutment::figures;

constexpr int kBoxWidth = 2000;
constexpr int kBoxHeight = 1500;
constexpr int kU = 19;

struct ExpectedFit {
    double scale;
    int upperBase, upperTop, lowerBase, lowerTop;
    int centre1, left1, right1, centre2, left2, right2;
};

void ExpectFit(const ExpectedFit& e, const std::string& name) {
    const graphics::FigureContext& c = GetFigureContext();
    const graphics::FigureAnchors& a = c.anchors;
    EXPECT_NEAR(c.scale, e.scale, 1e-8) << name;
    const std::vector<int> got{a.upperRowBase,    a.upperRowTop,     a.lowerRowBase,  a.lowerRowTop,
                               a.firstViewCentre, a.firstViewLeft,   a.firstViewRight, a.secondViewCentre,
                               a.secondViewLeft,  a.secondViewRight};
    const std::vector<int> want{e.upperBase, e.upperTop, e.lowerBase, e.lowerTop, e.centre1,
                                e.left1,     e.right1,   e.centre2,   e.left2,    e.right2};
    EXPECT_EQ(got, want) << name;
}

// Piles of diameter 1.0 in the small rows, drawn 2.0 m below the underside.
void PutOnPiles(CTarvoACalc& model) {
    model.SetFoundationType(1);
    abutment::test::SetSmallPileRows(model);
    ASSERT_EQ(abutment::calc::BuildPileDrawElements(model, 1.0), 1);
}

void SetWallHeight(CTarvoACalc& model, double H) {
    abutment::CTarvoStructWall wall;
    model.GetStructWall(wall);
    wall.m_dH = H;
    model.SetStructWall(wall);
}

int Fit(CTarvoACalc& model, RecordingSurface& surface, int width = kBoxWidth, int height = kBoxHeight) {
    figures::LoadFigureModel(model);
    return figures::FitStructureFigure(model, surface, width, height, 0);
}

std::vector<std::string> Texts(const RecordingSurface& surface) {
    std::vector<std::string> texts;
    for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

class AbutmentStructureFigure : public ::testing::Test {
protected:
    void SetUp() override { GetFigureContext() = graphics::FigureContext{}; }
    test_support::GlobalsScope globals;
    RecordingSurface surface{MapMode::LoMetric};
};

TEST_F(AbutmentStructureFigure, FitsTheTwoRowsAsWorkedByHand) {
    // The values of tools/abutment_figures/structure_fit.py. One step along the axis: extents x −3 .. 3
    // (全幅 6), y −3.5 .. 3.5 (LF 7), m = 13, f = (int)(23.5 u) = 446, sh = 1554/13; H 7 > 全高 1.5,
    // w = (int)(15.7 u) = 298, sv = 1202/14 = 85.857 decides, 601 ≥ 128 + 57 ends the search at z = 0;
    // spare heights 0, widths (1554 − 13 s)/3 = 145.95; row 1 base 1500 − (int)(601 + 127.3) = 772;
    // centreX1 (int)(145.95 + 104.5 + 2 s) = 422, centreX2 2000 − (int)(145.95 + 152 + 4 s) = 1359.
    // Two steps across the axis on piles: LF 7 along x, 全幅 6 along y, m = 13, P = 2 m,
    // sv = 1202/18; n = 4.5. The wall cut to the footing's height (H = 全高 = 1.5): the search runs to
    // z = 3, w = (int)(18.7 u) = 355, three line heights more than the tall wall's 298, and sh decides.
    struct Case {
        const char* name;
        abutment::test::SmallAbutmentOptions options;
        bool piles;
        double wallHeight;  // 0: the small wall's 7.0
        ExpectedFit fit;
    };
    const Case cases[] = {
        {"one step direct", {1, 0, false, 0}, false, 0.0,
         {1202.0 / 14.0, 772, 1373, 85, 686, 422, 251, 765, 1359, 1102, 1702}},
        {"two steps piles", {2, 1, false, 1}, true, 0.0,
         {1202.0 / 18.0, 906, 1373, 219, 686, 500, 334, 800, 1453, 1287, 1686}},
        {"low wall", {1, 0, false, 0}, false, 1.5,
         {1554.0 / 13.0, 932, 1111, 347, 526, 343, 104, 821, 1370, 1012, 1848}},
    };
    for (const Case& c : cases) {
        CTarvoACalc model;
        abutment::test::ConfigureSmallAbutment(model, c.options);
        if (c.piles) PutOnPiles(model);
        if (c.wallHeight > 0.0) SetWallHeight(model, c.wallHeight);
        ASSERT_EQ(Fit(model, surface), 1) << c.name;
        EXPECT_DOUBLE_EQ(GetFigureContext().unitsPerMm, 10.0);
        EXPECT_EQ(GetFigureContext().lineHeight, kU);
        ExpectFit(c.fit, c.name);
    }
}

TEST_F(AbutmentStructureFigure, PrintersWithoutMappingDrawTheSamePictureUpsideDown) {
    // A page in MM_TEXT at 254 dpi has the 10 units a millimetre of MM_LOMETRIC: every point of the
    // overview lies at the same x and at the opposite y (y = 0 at the box's bottom edge in both).
    CTarvoACalc model;
    abutment::test::ConfigureSmallAbutment(model, {2, 0, false, 0});
    RecordingSurface page(MapMode::Text, 254);
    ASSERT_EQ(figures::DrawStructureOverview(surface, {0, 0, kBoxWidth, -kBoxHeight}, model, {kBoxWidth, kBoxHeight}), 1);
    ASSERT_EQ(figures::DrawStructureOverview(page, {0, 0, kBoxWidth, kBoxHeight}, model, {kBoxWidth, kBoxHeight}), 1);
    EXPECT_EQ(GetFigureContext().ToSurface(0, 0), (Point{0, kBoxHeight}));
    const auto screen = surface.CallsOf(Kind::DrawLine), paper = page.CallsOf(Kind::DrawLine);
    ASSERT_EQ(screen.size(), paper.size());
    ASSERT_GT(screen.size(), 50u);
    for (std::size_t i = 0; i < screen.size(); ++i) {
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(screen[i].points[k].x, paper[i].points[k].x) << i;
            EXPECT_EQ(screen[i].points[k].y, -paper[i].points[k].y) << i;
        }
    }
    EXPECT_EQ(Texts(surface), Texts(page));
}

TEST_F(AbutmentStructureFigure, ShowsTheFailureTextWhereNothingFits) {
    // All dimensions 0; a box one unit narrower than 23.5 line heights (446.5 → 446 reserved, no
    // width left); a box too low for the reserved 15.7 line heights.
    struct Case {
        const char* name;
        bool empty;
        int width, height;
    };
    const Case cases[] = {{"no dimensions", true, kBoxWidth, kBoxHeight},
                          {"narrow", false, 446, kBoxHeight},
                          {"low", false, kBoxWidth, 298}};
    for (const Case& c : cases) {
        CTarvoACalc model;
        if (!c.empty) abutment::test::ConfigureSmallAbutment(model, {1, 0, false, 0});
        surface.Clear();
        GetFigureContext().scale = 50.0;
        EXPECT_EQ(figures::DrawStructureOverview(surface, {0, 0, c.width, -c.height}, model, {c.width, c.height}), 0)
            << c.name;
        EXPECT_EQ(GetFigureContext().scale, 50.0) << c.name << ": the failed fit leaves the scale unwritten";
        EXPECT_TRUE(surface.CallsOf(Kind::DrawLine).empty()) << c.name;
        const auto fills = surface.CallsOf(Kind::FillRectangle);
        ASSERT_EQ(fills.size(), 1u) << c.name;
        EXPECT_EQ(fills[0].colour, (graphics::Colour{255, 255, 255}));
        EXPECT_EQ(fills[0].rect, (graphics::Rect{0, 0, c.width, -c.height}));
        const auto texts = surface.CallsOf(Kind::DrawText);
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_EQ(texts[0].text, "構造図を表示できません");
        EXPECT_EQ(texts[0].background, graphics::ColourFromRgbValue(0x0000FF));
        // Centred: the text's middle within a unit of the box's middle.
        const int width = surface.MeasureWidth(texts[0].text);
        EXPECT_NEAR(texts[0].points[0].x + width / 2, c.width / 2, 1) << c.name;
        EXPECT_FALSE(surface.GetTextBackground().has_value()) << "the background is put back";
    }
}

// The lower row of the overview alone (the view along the step with its step dimensions).
std::vector<std::string> LowerRowTexts(CTarvoACalc& model, RecordingSurface& surface) {
    if (Fit(model, surface) != 1) return {};
    surface.Clear();
    const graphics::FigureAnchors& a = GetFigureContext().anchors;
    figures::DrawStructureView(model, surface, a.lowerRowBase, a.lowerRowTop,
                               figures::kFigureGroundLine | figures::kFigureLowerRowStepAlong, 1);
    return Texts(surface);
}

TEST_F(AbutmentStructureFigure, StepDimensionsOfOneAndTwoSteps) {
    // The whole width 6000; above the footing BA1, SA1, BA2 (SA2, BA3), outside its first end HA1, HA2
    // (HA3); below it the flat rest, SB1, BB1 (SB2, BB2), outside the far end HB1 (HB2) and the rest
    // of 全高 (1.5 − 0.5; 1.9 − 0.4 − 0.3). One step draws none of HA3, BA3, SA2, HB2, BB2, SB2.
    struct Case {
        int steps;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {1, {"6000", "2000", "1000", "3000", "1000", "500", "4500", "500", "1000", "500", "1000"}},
        {2, {"6000", "2000", "1000", "1000", "500", "1500", "1000", "500", "400", "4000", "400", "600", "300", "700",
             "400", "300", "1200"}},
    };
    for (const Case& c : cases) {
        CTarvoACalc model;
        abutment::test::ConfigureSmallAbutment(model, {c.steps, 0, false, 0});
        std::vector<std::string> want = c.texts;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(LowerRowTexts(model, surface), want) << c.steps;
    }
}

// Lines drawn with the 0.2 mm outline pen at or below the footing top of the row at baseY.
std::vector<std::pair<Point, Point>> FootingOutline(const RecordingSurface& surface, int baseY, int topY) {
    std::vector<std::pair<Point, Point>> lines;
    for (const auto& call : surface.CallsOf(Kind::DrawLine)) {
        if (call.pen.width != 2 || call.pen.style != graphics::LineStyle::Solid) continue;
        const Point a = call.points[0], b = call.points[1];
        if (std::max(a.y, b.y) > topY || std::min(a.y, b.y) < baseY) continue;
        lines.emplace_back(std::min(a, b, [](Point p, Point q) { return std::tie(p.x, p.y) < std::tie(q.x, q.y); }),
                           std::max(a, b, [](Point p, Point q) { return std::tie(p.x, p.y) < std::tie(q.x, q.y); }));
    }
    std::sort(lines.begin(), lines.end(), [](const auto& p, const auto& q) {
        return std::tie(p.first.x, p.first.y, p.second.x, p.second.y) <
               std::tie(q.first.x, q.first.y, q.second.x, q.second.y);
    });
    return lines;
}

TEST_F(AbutmentStructureFigure, StepsTowardTheEndMirrorStepsTowardTheStart) {
    // Option 2 draws the stepped footing of option 0 reflected about the footing centre of the view.
    std::vector<std::pair<Point, Point>> outlines[2];
    int footingCentre = 0;
    for (int k = 0; k < 2; ++k) {
        CTarvoACalc model;
        abutment::test::ConfigureSmallAbutment(model, {2, 0, false, k == 0 ? 0 : 2});
        ASSERT_EQ(Fit(model, surface), 1);
        surface.Clear();
        const graphics::FigureContext& c = GetFigureContext();
        const graphics::FigureAnchors& a = c.anchors;
        figures::DrawStructureView(model, surface, a.lowerRowBase, a.lowerRowTop, figures::kFigureLowerRowStepAlong, 1);
        const Point base = c.ToSurface(0, a.lowerRowBase), top = c.ToSurface(0, a.lowerRowBase + int(1.9 * c.scale));
        footingCentre = c.ToSurface(a.firstViewCentre - int(-1.0 * c.scale), 0).x;
        outlines[k] = FootingOutline(surface, base.y, top.y);
    }
    ASSERT_FALSE(outlines[0].empty());
    std::vector<std::pair<Point, Point>> reflected;
    for (const auto& [p, q] : outlines[1]) {
        const Point rp{2 * footingCentre - p.x, p.y}, rq{2 * footingCentre - q.x, q.y};
        reflected.emplace_back(std::min(rp, rq, [](Point a, Point b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }),
                               std::max(rp, rq, [](Point a, Point b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }));
    }
    std::sort(reflected.begin(), reflected.end(), [](const auto& p, const auto& q) {
        return std::tie(p.first.x, p.first.y, p.second.x, p.second.y) <
               std::tie(q.first.x, q.first.y, q.second.x, q.second.y);
    });
    EXPECT_EQ(reflected, outlines[0]);
}

TEST_F(AbutmentStructureFigure, WallDimensionsAboveTheFirstViewNeedAParapetOrSeat) {
    // BP 400, BS 800 and their sum 1200 above the first view, LW 4000 above the second; with BP and
    // BS 0 only LW stays. A value of 0 is never dimensioned.
    for (const bool zero : {false, true}) {
        CTarvoACalc model;
        abutment::test::ConfigureSmallAbutment(model, {1, 0, false, 0});
        if (zero) {
            abutment::CTarvoStructWall wall;
            model.GetStructWall(wall);
            wall.m_dBP = wall.m_dBS = 0.0;
            model.SetStructWall(wall);
        }
        ASSERT_EQ(Fit(model, surface), 1);
        surface.Clear();
        const graphics::FigureContext& c = GetFigureContext();
        figures::DrawStructureView(model, surface, c.anchors.upperRowBase, c.anchors.upperRowTop,
                                   figures::kFigureUpperRow, 0);
        std::vector<std::string> above;
        const int topY = c.ToSurface(0, c.anchors.upperRowTop).y;
        for (const auto& call : surface.CallsOf(Kind::DrawText))
            if (call.points[0].y > topY && call.text.find("方向") == std::string::npos) above.push_back(call.text);
        std::sort(above.begin(), above.end());
        const std::vector<std::string> want = zero ? std::vector<std::string>{"4000"}
                                                   : std::vector<std::string>{"1200", "400", "4000", "800"};
        EXPECT_EQ(above, want) << zero;
        for (const auto& text : Texts(surface)) EXPECT_NE(text, "0") << zero;
    }
}

TEST_F(AbutmentStructureFigure, GroundBehindTheAbutmentAtTheBackfillSlope) {
    // The one-step fit (s = 85.857, centreX1 422, view1Left 251, row 1 from 772 to 1373). A start-side
    // abutment has its back on the left: the back face's top at 422 − (int)(0.6 s) = 371, the ground
    // from there to 10 mm (100 units) left of the view, 151, rising (int)(tan β × 220): 0 for β = 0,
    // 38 for β = 10°.
    for (const double beta : {0.0, 10.0}) {
        CTarvoACalc model;
        abutment::test::ConfigureSmallAbutment(model, {1, 0, false, 0});
        abutment::calc::GetEarthPressInfo(model, 3, 1, 1).m_dAlpha = beta;
        ASSERT_EQ(Fit(model, surface), 1);
        surface.Clear();
        const graphics::FigureAnchors& a = GetFigureContext().anchors;
        figures::DrawStructureView(model, surface, a.upperRowBase, a.upperRowTop,
                                   figures::kFigureGroundLine | figures::kFigureUpperRow, 0);
        const Point from{371, 1373}, to{151, 1373 + (beta > 0.0 ? 38 : 0)};
        const auto lines = surface.CallsOf(Kind::DrawLine);
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const auto& call) {
            return call.points[0] == from && call.points[1] == to;
        });
        EXPECT_TRUE(found) << beta;
    }
}

TEST_F(AbutmentStructureFigure, WaterLevelsByTheirHeight) {
    // A level above 0: the blue line, its dimension, the mark and the name; exactly 0: the mark and
    // the name on the underside; below 0 or not considered: nothing.
    struct Case {
        double level;
        int considered;
        std::size_t blueLines, marks, names;
        const char* dimension;
    };
    const Case cases[] = {{2.5, 1, 1, 1, 1, "2500"}, {0.0, 1, 0, 1, 1, nullptr}, {-0.5, 1, 0, 0, 0, nullptr},
                          {2.5, 0, 0, 0, 0, nullptr}};
    for (const Case& c : cases) {
        CTarvoACalc model;
        abutment::test::ConfigureSmallAbutment(model, {1, 0, false, 0});
        CWaterLevelInfo water;
        water.m_nBuoyancy = c.considered;
        water.m_dHw = c.level;
        model.SetWaterLevel(water, 0);
        ASSERT_EQ(Fit(model, surface), 1);
        surface.Clear();
        figures::DrawWaterLevels(model, surface, GetFigureContext().anchors.upperRowBase);
        std::size_t blue = 0;
        for (const auto& call : surface.CallsOf(Kind::DrawLine))
            if (call.pen.colour == graphics::ColourFromRgbValue(0xFF0000)) ++blue;
        EXPECT_EQ(blue, c.blueLines) << c.level;
        EXPECT_EQ(surface.CallsOf(Kind::DrawPolygon).size(), c.marks) << c.level;
        std::size_t names = 0;
        bool dimension = false;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) {
            if (call.text == "(常時)") ++names;
            if (c.dimension && call.text == c.dimension) dimension = true;
        }
        EXPECT_EQ(names, c.names) << c.level;
        EXPECT_EQ(dimension, c.dimension != nullptr) << c.level;
        EXPECT_EQ(surface.CallsOf(Kind::DrawText).size(), c.names + (c.dimension ? 1u : 0u)) << c.level;
    }
}

TEST_F(AbutmentStructureFigure, PilesReachBelowTheFootingOnlyOnAPileFoundation) {
    // The lowest thing drawn is the centre line 5 line heights below the lower row's underside, on
    // piles lowered further by the piles' depth 2.0 m × scale; the piles' sides run down from the
    // upper row's underside.
    for (const bool piles : {false, true}) {
        CTarvoACalc model;
        abutment::test::ConfigureSmallAbutment(model, {1, 0, false, 0});
        if (piles) PutOnPiles(model);
        surface.Clear();
        ASSERT_EQ(figures::DrawStructureOverview(surface, {0, 0, kBoxWidth, -kBoxHeight}, model, {kBoxWidth, kBoxHeight}),
                  1);
        const graphics::FigureContext& c = GetFigureContext();
        const int depth = piles ? int(2.0 * c.scale) : 0;
        int lowest = 1 << 30;
        std::size_t below = 0;
        const int underside = c.ToSurface(0, c.anchors.upperRowBase).y;
        for (const auto& call : surface.CallsOf(Kind::DrawLine)) {
            lowest = std::min({lowest, call.points[0].y, call.points[1].y});
            const bool vertical = call.points[0].x == call.points[1].x;
            if (piles && vertical && call.pen.style == graphics::LineStyle::Solid &&
                std::min(call.points[0].y, call.points[1].y) == underside - depth)
                ++below;
        }
        EXPECT_EQ(lowest, c.ToSurface(0, c.anchors.lowerRowBase - 5 * kU - depth).y) << piles;
        // Three rows of two pile sides in the first view, two in the second.
        EXPECT_EQ(below, piles ? 10u : 0u) << piles;
    }
}

}  // namespace
}  // namespace abutment_structure_figure_test
