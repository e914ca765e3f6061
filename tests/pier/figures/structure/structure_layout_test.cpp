// The structure figure's layout, worked by hand for three piers on the view's first drawing
// (2250 × 2250 units of 0.1 mm, line height lh = 28), and its failure display.

#include "pier/figures/structure/structure_figure.h"
#include "pier/figures/structure/structure_layout.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/structure/structure_strokes.h"
#include "structure_fixtures.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace structure_figure_test {
namespace {

using graphics::FigureAnchors;
using graphics::GetFigureContext;
using pier::CTarvoPCalc;

struct ExpectedLayout {
    double scale;
    int upperBase, upperTop, lowerBase, lowerTop;
    int centre1, left1, right1, centre2, left2, right2;
};

void ExpectLayout(const ExpectedLayout& e) {
    const FigureAnchors& a = GetFigureContext().anchors;
    EXPECT_NEAR(GetFigureContext().scale, e.scale, 1e-9);
    EXPECT_EQ(a.upperRowBase, e.upperBase);
    EXPECT_EQ(a.upperRowTop, e.upperTop);
    EXPECT_EQ(a.lowerRowBase, e.lowerBase);
    EXPECT_EQ(a.lowerRowTop, e.lowerTop);
    EXPECT_EQ(a.firstViewCentre, e.centre1);
    EXPECT_EQ(a.firstViewLeft, e.left1);
    EXPECT_EQ(a.firstViewRight, e.right1);
    EXPECT_EQ(a.secondViewCentre, e.centre2);
    EXPECT_EQ(a.secondViewLeft, e.left2);
    EXPECT_EQ(a.secondViewRight, e.right2);
}

int Layout(CTarvoPCalc& model, RecordingSurface& surface, int width, int height, int flags = 0) {
    pier::figures::LoadFigureModel(model);
    return pier::figures::LayoutStructureFigure(model, surface, width, height, flags);
}

class StructureLayout : public ::testing::Test {
protected:
    void SetUp() override { UseViewFont(surface); }
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
    RecordingSurface surface{graphics::MapMode::LoMetric};
};

TEST_F(StructureLayout, OneStepDirectFoundation) {
    BuildPierA(model);
    ASSERT_EQ(Layout(model, surface, 2250, 2250), 1);
    EXPECT_DOUBLE_EQ(GetFigureContext().unitsPerMm, 10.0);
    EXPECT_EQ(GetFigureContext().lineHeight, 28);
    // Extents about the footing centre: view 1 from min(0.5 − 1.25, −4) = −4 to max(1.75, 4) = 4;
    // view 2 from min(−0.3 − 4, −3) = −4.3 to max(4 − 0.3, 3) = 3.7. Wt = 16, mx = (int)(23.5·28) = 658,
    // sx = 1592/16 = 99.5. Htot = 11.5, no piles: k = 0, J = (int)(15.7·28) = 439,
    // sy = (2250 − 439)/23 = 78.739 < sx; 905 ≥ 118 + 84 ends the search. vpad = 0.
    // upper base = 2250 − (int)(187.6 + 905.5) = 1157, top + (int)905.5; lower base (int)(4.5·28) = 126.
    // hpad = (1592 − 16·78.739)/3 = 110.72; view 1 centre (int)(4.5·78.739 + 154 + 110.72) = 619,
    // edges 619 − (int)354.33, 619 + (int)275.59; view 2 centre 2250 − (int)(8·28 + 110.72 + 4·78.739)
    // = 2250 − 649, edges ∓ (int)314.96.
    ExpectLayout({1811.0 / 23.0, 1157, 2062, 126, 1031, 619, 265, 894, 1601, 1287, 1915});
}

TEST_F(StructureLayout, TwoStepsAcrossTheBridgeAxisOnPiles) {
    BuildPierB(model);
    ASSERT_EQ(Layout(model, surface, 2250, 2250), 1);
    // A = F2 = 5, B = F1 = 7. View 1 from min(0.2 − 1.0, −2.5) to 2.5; view 2 from
    // min(0.4 − 3.5, −3.5) = −3.5 to max(3.5 + 0.4, 3.5) = 3.9. Wt = 12.4, sx = 1592/12.4 = 128.39.
    // Htot = 9.8, piles P = 2·0.8 = 1.6 below both rows: sy = 1811/(2·11.4) = 79.430.
    // upper base = 2250 − (int)(187.6 + 778.41) = 1284; lower base = (int)(1.6·79.43 + 126) = 253.
    // hpad = (1592 − 12.4·79.43)/3 = 202.357; view 1 centre (int)(2.7·79.43 + 154 + 202.357) = 570;
    // the step runs across the axis, so the right margin is 4.5 lines:
    // view 2 centre = 2250 − (int)(4.5·28 + 202.357 + 3.5·79.43) = 2250 − 606.
    ExpectLayout({1811.0 / 22.8, 1284, 2062, 253, 1031, 570, 356, 752, 1644, 1335, 1922});
    // The pile lists hang from the upper base about their footing centres: view 1 at
    // 570 − (int)(0.2·79.43) = 555, view 2 at 1644 + (int)(−0.4·79.43) = 1613.
    const auto& piles = pier::figures::GetPierFigureModel().pileDrawings;
    EXPECT_EQ(piles[0].headY, 1284);
    EXPECT_EQ(piles[0].list.GetElement(1)->m_nRowX, 555);
    EXPECT_EQ(piles[1].list.GetElement(1)->m_nRowX, 1613);
    // The straight piles of view 2 (rows −2.5, 0, 2.5, radius 0.4): the first edge at
    // 1613 + (int)(−2.9·79.43) = 1613 − 230.
    EXPECT_EQ(piles[1].list.GetElement(0)->GetPoint(0).m_nX, 1383);
    EXPECT_EQ(piles[1].list.GetElement(0)->GetPoint(0).m_nY, 1284);
}

TEST_F(StructureLayout, HollowCircularColumn) {
    BuildPierC(model);
    ASSERT_EQ(Layout(model, surface, 2250, 2250), 1);
    // View 1 from min(−0.4 − 1.3, −4) = −4 to 4; view 2 from ∓ max(2.0, 1.0, 2.0) = ∓2.0, widened
    // for the hollow part's figures to ∓(2.6 + 2.0)/2 = ∓2.3. Wt = 12.6, sx = 126.35; Htot = 10.5,
    // sy = 1811/21 = 86.238. hpad = (1592 − 12.6·86.238)/3 = 168.467;
    // view 1 centre (int)(3.6·86.238 + 154 + 168.467) = 632, edges − (int)310.46, + (int)379.45;
    // view 2 centre 2250 − (int)(224 + 168.467 + 2.3·86.238) = 2250 − 590, edges ∓ (int)198.35.
    ExpectLayout({1811.0 / 21.0, 1157, 2062, 126, 1031, 632, 322, 1011, 1660, 1462, 1858});
}

TEST_F(StructureLayout, AFlatPierReservesUpToThreeLines) {
    BuildPierA(model);
    pier::CTarvoStructPier pier = model.GetStructPier();
    pier.m_dH = 0.5;
    model.SetStructPier(pier);
    // Htot = 2.0; sx = (20000 − 658)/16 is not binding. k = 0: sy = 561/4, 280 < 210 + 84;
    // k = 0.5: J = 453, sy = 547/4, 273 + 14 < 205 + 84; k = 1: J = 467, sy = 533/4 = 133.25,
    // 266 + 28 ≥ 199 + 84. upper base = 1000 − (int)(187.6 + 0 + 266.5) = 546.
    ASSERT_EQ(Layout(model, surface, 20000, 1000), 1);
    EXPECT_DOUBLE_EQ(GetFigureContext().scale, 133.25);
    EXPECT_EQ(GetFigureContext().anchors.upperRowBase, 546);
}

TEST_F(StructureLayout, SingleViewAndColumnFigureUseTheFirstViewAnchors) {
    BuildPierA(model);
    // The footing's earth pressure computed from soil 3.0 m high, starting 0.5 m up, ground level.
    CEarthPressInfo* footing = model.GetStepEarthPressRecord(0);
    footing->m_nInputMethod = 0;
    footing->m_dH = 3.0;
    footing->m_blocks[0].m_dValue2 = 0.5;
    footing->m_dAlpha = 0.0;
    // Single view: Wv = 8 + 0.3·3 = 8.9, mx = (int)(2·28) = 56, left margin 14; Hn = max(1.5, 3.5);
    // my = 56. s = min((1000 − 56)/8.9, (800 − 56)/3.5) = 106.067. Base (int)(1.5·28) = 42;
    // centre (int)(4.5·106.067) + 14 = 491, edges 491 − 477 and 491 + (int)(3.5·106.067).
    ASSERT_EQ(Layout(model, surface, 1000, 800, 0x011), 1);
    EXPECT_NEAR(GetFigureContext().scale, 944.0 / 8.9, 1e-9);
    const FigureAnchors& a = GetFigureContext().anchors;
    EXPECT_EQ(a.upperRowBase, 42);
    EXPECT_EQ(a.firstViewCentre, 491);
    EXPECT_EQ(a.firstViewLeft, 14);
    EXPECT_EQ(a.firstViewRight, 862);
    // Drawn, the single view is the footing's outline alone: its top (4 strokes) and underside (4).
    surface.Clear();
    EXPECT_EQ(pier::figures::DrawStructureFigureEx(model, surface, {0, 0}, {0, 800, 1000, 0}, {1000, 800}, 0x011), 1);
    EXPECT_EQ(surface.CallsOf(RecordingSurface::CallKind::DrawLine).size(), 8u);
    EXPECT_TRUE(surface.CallsOf(RecordingSurface::CallKind::DrawText).empty());

    // Column figure with entered pressures acting up to 4.0 and 5.0 m: the column stands 11.5 − 1.5
    // = 10 m above its base (the footing top under its higher face), the pressures reach 5.0 − 1.5.
    // mx = (int)(6·28 + 0.5) = 168, my = 84: s = min((1000 − 168)/2.0, (800 − 84)/10) = 71.6.
    CEarthPressInfo& column = model.GetColumnInfo().m_earthPress;
    column.m_nInputMethod = 1;
    column.m_input[0].m_dY = {4.0, 5.0};
    ASSERT_EQ(Layout(model, surface, 1000, 800, 0x200), 1);
    EXPECT_NEAR(GetFigureContext().scale, 71.6, 1e-9);
    EXPECT_EQ(a.firstViewLeft, 14);
    EXPECT_EQ(a.firstViewRight, 14 + 143);
    EXPECT_EQ(a.firstViewCentre, 14 + 71);
}

// Every stroke of the figure within the rectangle; the centre lines, which reach 5 lines below
// the lower row's base where the layout leaves 4.5, may run half a line (14 units) past its bottom.
void ExpectInside(const RecordingSurface& surface, const graphics::Rect& box, const char* name) {
    const int top = std::min(box.top, box.bottom), bottom = std::max(box.top, box.bottom);
    const bool yUp = box.top > box.bottom;
    for (const auto& line : surface.CallsOf(RecordingSurface::CallKind::DrawLine)) {
        const bool centreLine = line.pen == pier::figures::CentreLinePen();
        for (const Point& p : line.points) {
            const int below = centreLine ? 14 : 0;
            const bool inside = p.x >= box.left && p.x <= box.right && p.y >= top - (yUp ? below : 0) &&
                                p.y <= bottom + (yUp ? 0 : below);
            EXPECT_TRUE(inside) << name << ": (" << line.points[0].x << ", " << line.points[0].y << ") to ("
                                << line.points[1].x << ", " << line.points[1].y << ")";
        }
    }
    EXPECT_GT(surface.CallsOf(RecordingSurface::CallKind::DrawLine).size(), 100u) << name;
}

TEST_F(StructureLayout, TheFigureStaysInsideItsArea) {
    struct Pier {
        const char* name;
        void (*build)(CTarvoPCalc&);
    };
    for (const Pier& p : {Pier{"A", BuildPierA}, Pier{"B", BuildPierB}, Pier{"C", BuildPierC}}) {
        CTarvoPCalc pier;
        p.build(pier);
        surface.Clear();
        pier::figures::DrawStructureFigure(pier, surface, {0, 2250, 3000, 0}, {3000, 2250});
        ExpectInside(surface, {0, 2250, 3000, 0}, p.name);
    }
}

TEST_F(StructureLayout, TheReportsEntryPlacesTheFigureInItsBoxOnAPage) {
    // A page in device pixels, y downward (the printer's MM_TEXT), a box 800 × 600 at (50, 80).
    RecordingSurface page(graphics::MapMode::Text, 96);
    UseViewFont(page);
    BuildPierA(model);
    graphics::Rect box{50, 80, 850, 680};
    pier::figures::DrawStructureFigureAt(model, page, box, {800, 600});
    EXPECT_EQ(box, (graphics::Rect{0, 0, 850, 680})) << "the caller's left and top become the offset";
    ExpectInside(page, {50, 80, 850, 680}, "page");
    // The titles are at the top of the box, the lower row at its bottom.
    const auto texts = page.CallsOf(RecordingSurface::CallKind::DrawText);
    const auto title = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "橋軸方向"; });
    ASSERT_NE(title, texts.end());
    EXPECT_LT(title->points[0].y, 80 + 60);
}

TEST_F(StructureLayout, AnAreaTooLowShowsTheFailureOnRed) {
    BuildPierA(model);
    // 15.7 line heights are 439.6 units: an area 439 high leaves no height for the pier.
    EXPECT_EQ(pier::figures::DrawStructureFigureEx(model, surface, {0, 0}, {0, 439, 2250, 0}, {2250, 439}, 0), 0);
    const auto texts = surface.CallsOf(RecordingSurface::CallKind::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "構造図を表示できません");
    ASSERT_TRUE(texts[0].background.has_value());
    EXPECT_EQ(*texts[0].background, (graphics::Colour{255, 0, 0}));
    // Centred in the drawing's area, which is filled white: (2250 − 308)/2 across, and its top
    // (439 − 28)/2 below the area's top.
    EXPECT_EQ(texts[0].points[0], (Point{971, 439 - 205}));
    const auto fills = surface.CallsOf(RecordingSurface::CallKind::FillRectangle);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, (graphics::Rect{0, 439, 2250, 0}));
    EXPECT_TRUE(surface.CallsOf(RecordingSurface::CallKind::DrawLine).empty());
    // The surface's text background is put back.
    EXPECT_FALSE(surface.GetTextBackground().has_value());
}

TEST_F(StructureLayout, TheFailureShowsInTheVisiblePartOfAnEnlargedDrawing) {
    // An empty pier in a view 900 × 400 (0.1 mm) whose drawing is enlarged to 2250 × 2250: the text
    // is centred in the drawing's top-left 900 × 400, which is what the view shows.
    pier::CTarvoStructPier empty;
    model.SetStructPier(empty);
    pier::figures::DrawStructureFigure(model, surface, {0, 400, 900, 0}, {2250, 2250});
    const auto texts = surface.CallsOf(RecordingSurface::CallKind::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "構造図を表示できません");
    // Figure y 2250 − (400 − 28)/2 on the surface 400 − 2250 lower.
    EXPECT_EQ(texts[0].points[0], (Point{(900 - 308) / 2, 2250 - 186 - 1850}));
}

TEST_F(StructureLayout, APierLowerThanItsFootingFailsEvenWithoutALineHeight) {
    // A surface whose font has no height: the search for room above a flat pier cannot grow the
    // margin and must still end.
    RecordingSurface flat(graphics::MapMode::LoMetric, 96, graphics::FontMetrics{0, 0, 0, 0, 0, 0}, 7);
    BuildPierA(model);
    pier::CTarvoStructPier pier = model.GetStructPier();
    pier.m_dH = -1.0;
    model.SetStructPier(pier);
    EXPECT_EQ(Layout(model, flat, 2250, 2250), 0);
    pier::figures::DrawStructureFigure(model, flat, {0, 2250, 2250, 0}, {2250, 2250});
    const auto texts = flat.CallsOf(RecordingSurface::CallKind::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "構造図を表示できません");
}

TEST_F(StructureLayout, AnyPierIsDrawnOrRefusedWithoutFault) {
    // Every shape choice with dimensions that are zero, negative, tiny or huge: the figure is drawn
    // or refused with its text, and every point it draws is a coordinate the devices take.
    const double values[] = {0.0, -1.0, 1e-9, 2.5, 1e9};
    int drawn = 0, refused = 0;
    for (int position = 0; position < 4; ++position) {
        for (int variant = 0; variant < 10; ++variant) {
            CTarvoPCalc pier;
            SetOptions(pier, position, variant % 2, (variant / 2) % 2, (variant / 4) % 2, variant % 3);
            BuildPierB(pier);
            SetOptions(pier, position, variant % 2, (variant / 2) % 2, (variant / 4) % 2, variant % 3);
            const double v = values[static_cast<std::size_t>(variant) % std::size(values)];
            pier::CTarvoStructPier body = pier.GetStructPier();
            (variant % 2 ? body.m_dB3 : body.m_dH1) = v;
            body.m_dHV = v;
            body.m_dBV = 1.0;
            body.m_dHT = variant % 3 ? v : 0.0;
            body.m_dBT = 0.5;
            if (variant == 9) body.m_dH = -100.0;  // no height to draw
            pier.SetStructPier(body);
            if (variant > 6) pier.SetColumnCenterPosition({v, -v});
            surface.Clear();
            pier::figures::DrawStructureFigure(pier, surface, {0, 2250, 2250, 0}, {2250, 2250});
            const auto texts = surface.CallsOf(RecordingSurface::CallKind::DrawText);
            if (texts.size() == 1 && texts[0].text == pier::figures::kStructureFigureFailure) ++refused;
            else ++drawn;
            for (const auto& line : surface.CallsOf(RecordingSurface::CallKind::DrawLine))
                for (const Point& p : line.points) ASSERT_LE(std::abs(p.x) + std::abs(p.y), 2 * graphics::kCoordinateLimit);
        }
    }
    EXPECT_GT(drawn, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace structure_figure_test
