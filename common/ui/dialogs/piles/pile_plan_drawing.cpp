/*
 * Paints the pile plan from back to front: white area, dimension lines, base, row lines, piles,
 * then the selected crossing, so later steps cover earlier ones where they overlap. The plan
 * supplies the scale, the origin, the canvas offset and the row positions, while the layout
 * supplies the sizes in metres and says which crossings carry a pile. Canvas positions pass
 * through one helper that adds the offset and saturates the result. The line height h, measured
 * beforehand with the same font, sets how far the dimension lines stand off the base.
 */
#include "common/ui/dialogs/piles/pile_plan_drawing.h"

#include "common/graphics/lines/device_lines.h"
#include "common/graphics/lines/dimension_line.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/text/text_format.h"
#include "common/ui/dialogs/piles/pile_layout.h"

#include <string>

namespace piles {

namespace {

using graphics::Point;

constexpr graphics::Colour kBlack{0, 0, 0};
constexpr graphics::Colour kWhite{255, 255, 255};
constexpr int kExtensionGap = 5;  // between the base and its extension lines

graphics::Pen SolidPen(graphics::Colour colour) { return graphics::Pen{colour, 0, graphics::LineStyle::Solid}; }

// A base width in millimetres as the dimension shows it.
std::string Millimetres(double metres) { return FormatNumber("%10.0f", metres * 1000.0); }

}  // namespace

graphics::Font PlanFont() {
    graphics::Font font;
    font.face = "ＭＳ ゴシック";
    font.height = PilePlan::kFontHeight;
    font.weight = 400;
    return font;
}

int MeasurePlanLineHeight(graphics::DrawingSurface& surface) {
    // The keeper holds the surface's state for this scope, so selecting the plan font for the
    // measurement does not leak into the caller's drawing.
    graphics::SurfaceStateKeeper keeper(surface);
    surface.SetFont(PlanFont());
    const std::optional<graphics::FontMetrics> metrics = surface.GetFontMetrics();
    return metrics ? metrics->height + metrics->externalLeading : PilePlan::kFontHeight;
}

void DrawPilePlan(graphics::DrawingSurface& surface, const PileLayout& layout, const PilePlan& plan,
                  std::optional<Crossing> selected, const graphics::Rect& clip) {
    const double scale = plan.Scale();
    // Without a positive scale the base would collapse to a point or turn over, so this returns
    // before even the white background is painted.
    if (scale <= 0.0) return;
    graphics::SurfaceStateKeeper keeper(surface);
    surface.SetClipRect(clip);
    surface.FillRectangle(clip, kWhite);

    const Point offset = plan.CanvasOffset();
    // The sum is formed in 64 bits, so a large position plus a large offset cannot overflow int
    // before it is saturated to the coordinate range.
    const auto at = [&](int x, int y) {
        return Point{graphics::SaturateCoordinate(std::int64_t{x} + offset.x),
                     graphics::SaturateCoordinate(std::int64_t{y} + offset.y)};
    };
    const Point origin = plan.Origin();
    // Half sizes are measured from the plan's origin, which is the base's centre. A 12.5 m extent
    // at scale 40 gives 12.5 * 40 / 2 = 250 units to each side.
    const int halfWidth = graphics::ToCoordinate(layout.Extent(0) * scale / 2.0);
    const int halfHeight = graphics::ToCoordinate(layout.Extent(1) * scale / 2.0);
    // With y upward the top edge is origin.y plus the half height, so top - bottom and right -
    // left are both non-negative and can serve as dimension lengths.
    const Point topLeft = at(origin.x - halfWidth, origin.y + halfHeight);
    const Point bottomRight = at(origin.x + halfWidth, origin.y - halfHeight);
    const int left = topLeft.x, top = topLeft.y, right = bottomRight.x, bottom = bottomRight.y;
    const int h = plan.LineHeight();

    // 1. The base's widths: across the bridge axis on the left, along it on top.
    surface.SetPen(SolidPen(kBlack));
    surface.SetBrush(graphics::Brush{kWhite, graphics::FillStyle::None});
    surface.SetFont(PlanFont());
    surface.SetTextColour(kBlack);
    surface.SetTextBackground(std::nullopt);
    const int both = graphics::kDimensionHeadAtStart | graphics::kDimensionHeadAtEnd;
    // Extension lines at the base's lower and upper edges. With left = 300 and h = 34 they run
    // from x = 261 to 295, and the dimension line at left - h = 266 crosses them.
    for (const int y : {top, bottom}) graphics::DrawLine(&surface, left - kExtensionGap - h, y, left - kExtensionGap, y);
    Point start{left - h, bottom};
    const std::string across = Millimetres(layout.Extent(1));
    graphics::DrawDimensionLine(&surface, start, top - bottom, across, h, 1, 0, both);
    for (const int x : {left, right}) graphics::DrawLine(&surface, x, top + kExtensionGap, x, top + kExtensionGap + h);
    start = Point{left, top + h};
    const std::string along = Millimetres(layout.Extent(0));
    graphics::DrawDimensionLine(&surface, start, right - left, along, h, 1, 1, both);

    // 2. The base.
    surface.SetBrush(graphics::Brush{kPlanBase, graphics::FillStyle::Solid});
    // The black pen of the first step is still selected here and draws the outline.
    surface.DrawRectangle({left, top, right, bottom});

    // 3. The rows.
    surface.SetPen(SolidPen(kPlanRow));
    for (int i = 0; i < layout.RowCount(0); ++i) {
        // The 0 is a filler for the unused axis: a column line needs x alone, as its ends come
        // from top and bottom.
        const int x = at(plan.RowPosition(layout, 0, i), 0).x;
        surface.DrawLine({x, top}, {x, bottom});
    }
    for (int j = 0; j < layout.RowCount(1); ++j) {
        const int y = at(0, plan.RowPosition(layout, 1, j)).y;
        surface.DrawLine({left, y}, {right, y});
    }

    // 4. The piles, 5. the selection.
    const int radius = plan.PileRadius(layout);
    // Draws with whatever pen and brush are selected, so the piles and the selection share one
    // geometry. The box is left, top, right, bottom, with the top at the larger y.
    const auto disc = [&](int i, int j) {
        const Point centre = at(plan.RowPosition(layout, 0, i), plan.RowPosition(layout, 1, j));
        surface.DrawEllipse({centre.x - radius, centre.y + radius, centre.x + radius, centre.y - radius});
    };
    surface.SetPen(SolidPen(kPlanPile));
    surface.SetBrush(graphics::Brush{kPlanPile, graphics::FillStyle::Solid});
    for (int i = 0; i < layout.RowCount(0); ++i) {
        for (int j = 0; j < layout.RowCount(1); ++j) {
            if (layout.IsPilePresent(i, j)) disc(i, j);
        }
    }
    // The selection is checked against the current row counts, so a crossing outside them is
    // neither looked up in the layout nor drawn.
    if (selected && selected->row0 >= 0 && selected->row0 < layout.RowCount(0) && selected->row1 >= 0 &&
        selected->row1 < layout.RowCount(1)) {
        const bool pile = layout.IsPilePresent(selected->row0, selected->row1);
        surface.SetPen(SolidPen(kPlanSelection));
        surface.SetBrush(graphics::Brush{kPlanSelection, pile ? graphics::FillStyle::Solid : graphics::FillStyle::None});
        disc(selected->row0, selected->row1);
    }
    surface.ResetClip();
}

}  // namespace piles
