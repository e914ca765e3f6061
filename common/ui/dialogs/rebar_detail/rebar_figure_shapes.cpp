/*
 * Turns lengths and bar areas into whole drawing units and draws the discs, rings and rounded
 * rectangles of the pictures with the surface's pen and brush. Rings go through the disc routine
 * with the fill switched off. Rounded rectangles become one polygon, or a plain rectangle when the
 * corners are too small.
 */
#include "common/ui/dialogs/rebar_detail/rebar_figure_shapes.h"
#include "platform/core/checked_integer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace rebardetail {

using graphics::Point;
using graphics::Rect;

int TruncUnits(double value) { return platform::TruncateToInteger<int>(value); }

// The radius comes from area = pi r², is scaled and truncated, and then raised to the minimum:
// area 5 at s = 10 gives 12.6, so 12.
int BarRadiusUnits(double barArea, double s, int smallest) {
    return std::max(TruncUnits(std::sqrt(barArea / std::numbers::pi) * s), smallest);
}

void DrawBarDisc(graphics::DrawingSurface& surface, Point centre, int radius) {
    surface.DrawEllipse(Rect{centre.x - radius, centre.y + radius, centre.x + radius, centre.y - radius});
}

void DrawRing(graphics::DrawingSurface& surface, Point centre, int radius) {
    const graphics::Brush kept = surface.GetBrush();
    // The colour is kept and only the fill goes, so whatever lies inside the ring stays visible.
    surface.SetBrush(graphics::Brush{kept.colour, graphics::FillStyle::None});
    DrawBarDisc(surface, centre, radius);
    surface.SetBrush(kept);
}

void DrawRoundedRectangle(graphics::DrawingSurface& surface, int left, int bottom, int right, int top,
                          int cornerWidth, int cornerHeight) {
    const int x0 = std::min(left, right), x1 = std::max(left, right);
    const int y0 = std::min(bottom, top), y1 = std::max(bottom, top);
    // A corner no larger than the rectangle allows.
    const double rx = std::min(std::abs(cornerWidth) / 2.0, (x1 - x0) / 2.0);
    // Arguments are full ellipse widths, radii half of them: a corner 40 high on a rectangle 30
    // high gives min(20, 15) = 15.
    const double ry = std::min(std::abs(cornerHeight) / 2.0, (y1 - y0) / 2.0);
    if (rx < 1.0 || ry < 1.0) {
        surface.DrawRectangle(Rect{x0, y1, x1, y0});
        return;
    }
    // Each quarter of the ellipse in steps of 6 degrees, counter-clockwise from the right side.
    constexpr int kSteps = 15;
    const struct {
        double cx, cy, from;
    } corners[] = {{x1 - rx, y1 - ry, 0.0},
                   {x0 + rx, y1 - ry, 90.0},
                   {x0 + rx, y0 + ry, 180.0},
                   {x1 - rx, y0 + ry, 270.0}};
    std::vector<Point> outline;
    for (const auto& corner : corners) {
        for (int step = 0; step <= kSteps; ++step) {
            // Both ends of the quarter are included, so a corner adds 16 points and the polygon's
            // edges join one corner to the next.
            const double a = (corner.from + 90.0 * step / kSteps) * std::numbers::pi / 180.0;
            outline.push_back({platform::RoundToInteger<int>(corner.cx + rx * std::cos(a)),
                               platform::RoundToInteger<int>(corner.cy + ry * std::sin(a))});
        }
    }
    surface.DrawPolygon(outline);
}

}  // namespace rebardetail
