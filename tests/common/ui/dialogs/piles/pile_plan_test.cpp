// The plan of the footing's base in the pile arrangement dialog, headless: the scale and canvas the
// fit chooses, zooming down to a pile 3 mm wide and up to the largest canvas, where the rows are
// drawn, which crossing a click hits, the scroll bars, and what is painted, all against numbers
// worked by hand for a 10 m × 10 m base with piles of D = 1.0 m on rows at −4, 0 and 4 m.

#include "common/graphics/surface/recording_surface.h"
#include "common/ui/dialogs/pictures/dialog_pictures.h"
#include "common/ui/dialogs/piles/pile_layout.h"
#include "common/ui/dialogs/piles/pile_plan.h"
#include "common/ui/dialogs/piles/pile_plan_drawing.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using graphics::Point;
using graphics::Rect;
using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;
using piles::Crossing;
using piles::PilePlan;
using piles::ScrollAction;

// A layout of plain rows: the plan reads only sizes, coordinates and which crossings carry a pile.
class RowsLayout : public piles::PileLayout {
public:
    double Diameter() const override { return diameter; }
    void SetDiameter(double d) override { diameter = d; }
    double PileLength() const override { return 0.0; }
    void SetPileLength(double) override {}
    std::string Title() const override { return {}; }
    void SetTitle(const std::string&) override {}
    int TotalPileCount() const override { return RowCount(0) * RowCount(1) - static_cast<int>(removed.size()); }
    double Extent(int d) const override { return extent[d]; }
    int RowCount(int d) const override { return static_cast<int>(rows[d].size()); }
    double RowCoordinate(int d, int r) const override { return rows[d][static_cast<std::size_t>(r)]; }
    void SetRowCoordinate(int d, int r, double x) override { rows[d][static_cast<std::size_t>(r)] = x; }
    double RowInclination(int, int) const override { return 0.0; }
    void SetRowInclination(int, int, double) override {}
    int PileCountInRow(int, int) const override { return 0; }
    bool IsSymmetric(int) const override { return false; }
    void SetSymmetric(int, bool) override {}
    bool IsPilePresent(int i, int j) const override { return removed.count({i, j}) == 0; }
    void TogglePile(int i, int j) override {
        if (!removed.erase({i, j})) removed.insert({i, j});
    }
    void ApplySymmetry(int, int) override {}
    void SetRowCount(int d, int n) override { rows[d].resize(static_cast<std::size_t>(n)); }
    int CountPiles() override { return TotalPileCount(); }
    void ResetLayout() override { removed.clear(); }

    double diameter = 1.0;
    std::array<double, 2> extent{10.0, 10.0};
    std::array<std::vector<double>, 2> rows{std::vector<double>{-4.0, 0.0, 4.0}, std::vector<double>{-4.0, 0.0, 4.0}};
    std::set<std::pair<int, int>> removed;
};

// A line height of 30 leaves margins of 30 + 2 × 30 = 90 on the left and on top, 30 on the right and
// at the bottom: 120 in each direction.
class PlanOf10By10 : public ::testing::Test {
protected:
    PlanOf10By10() {
        plan.SetLineHeight(30);
        plan.SetCanvas(1000, 1000);
        plan.Fit(layout);
    }
    RowsLayout layout;
    PilePlan plan;
};

TEST_F(PlanOf10By10, TheBaseFillsTheCanvasAboveThePreferredScale) {
    // Preferred 30 / D = 30 units per metre; available 1000 − 120 = 880 for 10 m: 88 per metre.
    EXPECT_DOUBLE_EQ(plan.Scale(), 88.0);
    EXPECT_TRUE(plan.CanZoomOut());
    EXPECT_EQ(plan.CanvasWidth(), 1000);
    // x0 = 90 + 10 × 88 / 2 = 530; y0 = 1000 − 440 − 90 = 470.
    EXPECT_EQ(plan.Origin(), (Point{530, 470}));
    // Rows at −4, 0, 4 m: x = 530 ∓ 352, y = 470 ± 352 (direction 1 grows downward on the plan).
    EXPECT_EQ(plan.RowPosition(layout, 0, 0), 178);
    EXPECT_EQ(plan.RowPosition(layout, 0, 2), 882);
    EXPECT_EQ(plan.RowPosition(layout, 1, 0), 822);
    EXPECT_EQ(plan.RowPosition(layout, 1, 2), 118);
    EXPECT_EQ(plan.PileRadius(layout), 44);
}

TEST_F(PlanOf10By10, ZoomingOutStopsWhereAPileIsThreeMillimetresWide) {
    // 1000 → 666 (fit 546 / 10 = 54.6) → 444 (32.4) → 296 (17.6 < 30): the preferred 30 per metre
    // then holds and the canvas becomes 10 × 30 + 120 = 420.
    const double scales[] = {54.6, 32.4, 30.0};
    const int canvases[] = {666, 444, 420};
    for (int press = 0; press < 3; ++press) {
        ASSERT_TRUE(plan.CanZoomOut()) << press;
        plan.ZoomOut(layout);
        EXPECT_NEAR(plan.Scale(), scales[press], 1e-9) << press;
        EXPECT_EQ(plan.CanvasWidth(), canvases[press]) << press;
        EXPECT_EQ(plan.CanvasHeight(), canvases[press]) << press;
    }
    EXPECT_FALSE(plan.CanZoomOut());
    // Zooming in grows by halves up to 32000, and stays there: (32000 − 120) / 10 = 3188 per metre.
    for (int press = 0; press < 11; ++press) plan.ZoomIn(layout);
    EXPECT_EQ(plan.CanvasWidth(), 32000);
    plan.ZoomIn(layout);
    EXPECT_EQ(plan.CanvasWidth(), 32000);
    EXPECT_DOUBLE_EQ(plan.Scale(), 3188.0);
    EXPECT_TRUE(plan.CanZoomOut());
}

TEST_F(PlanOf10By10, AClickSelectsTheNearestCrossingWithinAPilesRadius) {
    // Crossing (0, 0) at (178, 822), radius 44.
    EXPECT_EQ(plan.HitTest(layout, {178 + 44, 822}), (Crossing{0, 0}));
    EXPECT_EQ(plan.HitTest(layout, {178, 822 - 44}), (Crossing{0, 0}));
    EXPECT_FALSE(plan.HitTest(layout, {178 + 45, 822}));
    // Halfway between the four crossings around (354, 646): farther than 44 from each.
    EXPECT_FALSE(plan.HitTest(layout, {354, 646}));
    EXPECT_EQ(plan.HitTest(layout, {540, 460}), (Crossing{1, 1}));
    EXPECT_EQ(plan.HitTest(layout, {880, 120}), (Crossing{2, 2}));
    // Beyond the last rows only the last rows are candidates.
    EXPECT_EQ(plan.HitTest(layout, {900, 100}), (Crossing{2, 2}));
    // No diameter: the radius is 0 and only the crossing itself is hit.
    layout.diameter = 0.0;
    plan.Fit(layout);
    EXPECT_FALSE(plan.HitTest(layout, {179, 822}));
    EXPECT_EQ(plan.HitTest(layout, {178, 822}), (Crossing{0, 0}));
}

TEST_F(PlanOf10By10, TheScrollBarsStepByTheHundredthAndStayWithinTheCanvas) {
    plan.SetVisibleExtent(400, 300);
    const piles::ScrollBar& across = plan.Bar(0);
    EXPECT_TRUE(across.enabled);
    EXPECT_EQ(across.LineStep(), 10);
    EXPECT_EQ(across.PageStep(), 50);
    EXPECT_TRUE(plan.Scroll(0, ScrollAction::LineDown));
    EXPECT_TRUE(plan.Scroll(0, ScrollAction::PageDown));
    EXPECT_EQ(across.position, 60);
    EXPECT_FALSE(plan.Scroll(0, ScrollAction::ThumbTrack, 300));
    EXPECT_TRUE(plan.Scroll(0, ScrollAction::Bottom));
    EXPECT_EQ(across.position, 600);
    EXPECT_FALSE(plan.Scroll(0, ScrollAction::LineDown));
    EXPECT_TRUE(plan.Scroll(0, ScrollAction::ThumbRelease, 250));
    EXPECT_EQ(across.position, 250);
    EXPECT_TRUE(plan.Scroll(1, ScrollAction::ThumbRelease, 20));

    // Position 0 shows the canvas's top-left corner; a point 5 right and 7 down of the area's corner
    // lies at x = 250 + 5 and y = 1000 − 20 − 7 on the canvas, and paints at y = 300 − 7.
    EXPECT_EQ(plan.ToCanvas(5, 7), (Point{255, 973}));
    EXPECT_EQ(plan.CanvasOffset(), (Point{-250, 300 - 1000 + 20}));

    // A smaller canvas keeps the position's share of it: 600 of 1000 becomes 399 of 666, within the
    // new range 666 − 400.
    plan.Scroll(0, ScrollAction::Bottom);
    plan.ZoomOut(layout);
    EXPECT_EQ(across.range, 666);
    EXPECT_EQ(across.position, 266);
    // A page that covers the canvas: back to 0, disabled.
    plan.SetVisibleExtent(800, 800);
    EXPECT_FALSE(plan.Bar(0).enabled);
    EXPECT_EQ(plan.Bar(0).position, 0);
}

// The calls of one kind drawn with a pen of the colour.
std::vector<RecordingSurface::Call> Drawn(const RecordingSurface& surface, Kind kind, graphics::Colour pen) {
    std::vector<RecordingSurface::Call> calls;
    for (const auto& call : surface.CallsOf(kind)) {
        if (call.pen.colour == pen) calls.push_back(call);
    }
    return calls;
}

TEST_F(PlanOf10By10, ThePlanIsPaintedWithTheBaseItsRowsPilesAndSelection) {
    plan.SetVisibleExtent(1000, 1000);  // the canvas as it is: drawn without an offset
    layout.removed.insert({2, 0});
    RecordingSurface surface(graphics::MapMode::LoMetric);
    const Rect clip{1, 999, 999, 1};
    piles::DrawPilePlan(surface, layout, plan, Crossing{1, 1}, clip);

    ASSERT_FALSE(surface.CallsOf(Kind::FillRectangle).empty());
    EXPECT_EQ(surface.CallsOf(Kind::FillRectangle).front().rect, clip);
    EXPECT_EQ(surface.CallsOf(Kind::SetClipRect).front().rect, clip);

    // The base: 880 × 880 around (530, 470), grey with a black outline.
    const auto bases = surface.CallsOf(Kind::DrawRectangle);
    ASSERT_EQ(bases.size(), 1u);
    EXPECT_EQ(bases[0].rect, (Rect{90, 910, 970, 30}));
    EXPECT_EQ(bases[0].brush.colour, piles::kPlanBase);
    EXPECT_EQ(bases[0].brush.style, graphics::FillStyle::Solid);

    // Both widths in millimetres; the dimension lines a line height (30) left of and above the base,
    // their extension lines 5 to 35 units off it.
    std::vector<std::string> labels;
    for (const auto& call : surface.CallsOf(Kind::DrawText)) labels.push_back(call.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"10000", "10000"}));
    const auto black = Drawn(surface, Kind::DrawLine, {0, 0, 0});
    const auto has = [&](Point a, Point b) {
        for (const auto& call : black) {
            if (call.points == std::vector<Point>{a, b}) return true;
        }
        return false;
    };
    EXPECT_TRUE(has({60, 30}, {60, 910}));
    EXPECT_TRUE(has({90, 940}, {970, 940}));
    EXPECT_TRUE(has({55, 910}, {85, 910}));
    EXPECT_TRUE(has({55, 30}, {85, 30}));
    EXPECT_TRUE(has({90, 915}, {90, 945}));
    EXPECT_TRUE(has({970, 915}, {970, 945}));

    // One yellow line per row, across the base.
    const auto rows = Drawn(surface, Kind::DrawLine, piles::kPlanRow);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].points, (std::vector<Point>{{178, 910}, {178, 30}}));
    EXPECT_EQ(rows[5].points, (std::vector<Point>{{90, 118}, {970, 118}}));

    // Eight cyan discs of radius 44 (crossing (2, 0) has no pile); the first at (178, 822).
    const auto piles = Drawn(surface, Kind::DrawEllipse, piles::kPlanPile);
    ASSERT_EQ(piles.size(), 8u);
    EXPECT_EQ(piles[0].rect, (Rect{134, 866, 222, 778}));
    EXPECT_EQ(piles[0].brush.colour, piles::kPlanPile);
    // The selection in red, filled because (1, 1) carries a pile.
    const auto selected = Drawn(surface, Kind::DrawEllipse, piles::kPlanSelection);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].rect, (Rect{486, 514, 574, 426}));
    EXPECT_EQ(selected[0].brush.style, graphics::FillStyle::Solid);

    // A selected crossing without a pile is a red circle.
    surface.Clear();
    piles::DrawPilePlan(surface, layout, plan, Crossing{2, 0}, clip);
    const auto empty = Drawn(surface, Kind::DrawEllipse, piles::kPlanSelection);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].brush.style, graphics::FillStyle::None);
}

TEST_F(PlanOf10By10, ScrolledThePlanMovesByTheScrollPositions) {
    plan.SetVisibleExtent(500, 400);
    plan.Scroll(0, ScrollAction::ThumbRelease, 100);
    plan.Scroll(1, ScrollAction::ThumbRelease, 50);
    RecordingSurface surface(graphics::MapMode::LoMetric);
    piles::DrawPilePlan(surface, layout, plan, std::nullopt, {1, 399, 499, 1});
    // Offset (−100, 400 − 1000 + 50): the base's left edge at 90 − 100, its top at 910 − 550.
    EXPECT_EQ(surface.CallsOf(Kind::DrawRectangle).front().rect, (Rect{-10, 360, 870, -520}));
}

TEST(PilePlanDrawing, NothingIsPaintedBeforeTheFirstFit) {
    RowsLayout layout;
    PilePlan plan;
    RecordingSurface surface(graphics::MapMode::LoMetric);
    piles::DrawPilePlan(surface, layout, plan, std::nullopt, {1, 99, 99, 1});
    EXPECT_TRUE(surface.DrawingCalls().empty());
}

TEST(PilePlanDrawing, TheLineHeightIsTheFontsHeightAndLeading) {
    RecordingSurface surface(graphics::MapMode::LoMetric);
    EXPECT_EQ(piles::MeasurePlanLineHeight(surface), 16 + 3);  // the recorder's fixed metrics
    EXPECT_EQ(surface.GetFont(), graphics::Font{});            // the font is put back
    surface.SetMetricsAvailable(false);
    EXPECT_EQ(piles::MeasurePlanLineHeight(surface), PilePlan::kFontHeight);
}

// ---- the dialogs' pictures ----

struct PictureCase {
    const char* name;
    void (*draw)(graphics::DrawingSurface&);
    dialog_pictures::PictureSize size;
    std::set<std::string> labels;
};

TEST(DialogPictures, EachPictureLabelsWhatItExplainsWithinItsSize) {
    const PictureCase cases[] = {
        {"289", dialog_pictures::DrawPlanAxes, dialog_pictures::kPlanAxesSize, {"X", "Y", "O"}},
        {"294", dialog_pictures::DrawInclinationSign, dialog_pictures::kInclinationSize, {"θ(－)", "θ(＋)"}},
        {"434", dialog_pictures::DrawExcavation, dialog_pictures::kExcavationSize, {"Ｈ", "ｄ", "1:n", "α"}},
    };
    for (const PictureCase& picture : cases) {
        RecordingSurface surface;
        surface.SetMeasuresFollowFont(true);
        picture.draw(surface);
        std::set<std::string> labels;
        const auto inside = [&](Point p) {
            return p.x >= 0 && p.y >= 0 && p.x <= picture.size.width && p.y <= picture.size.height;
        };
        for (const auto& call : surface.DrawingCalls()) {
            if (call.kind == Kind::FillRectangle) continue;  // the paper
            if (call.kind == Kind::DrawText) {
                labels.insert(call.text);
                surface.SetFont(call.font);
                const Point p = call.points.front();
                EXPECT_TRUE(inside(p) && inside({p.x + surface.MeasureWidth(call.text), p.y + 12}))
                    << picture.name << " " << call.text;
                continue;
            }
            if (call.kind == Kind::DrawArc) {
                // The arc's ellipse may reach beyond the picture, its ends may not.
                for (const Point p : call.points) EXPECT_TRUE(inside(p)) << picture.name;
                continue;
            }
            for (const Point p : call.points) EXPECT_TRUE(inside(p)) << picture.name << " " << p.x << "," << p.y;
        }
        EXPECT_EQ(labels, picture.labels) << picture.name;
        EXPECT_EQ(surface.CallsOf(Kind::SetClipRect).front().rect,
                  (Rect{0, 0, picture.size.width, picture.size.height}))
            << picture.name;
    }
}

}  // namespace
