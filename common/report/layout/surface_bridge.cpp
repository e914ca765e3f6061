/*
 * Draws elliptical arcs and chords by turning them into 49 points joined by straight lines, which
 * go to the surface as a polyline or, for a chord, a polygon. The font query answers empty for
 * every surface.
 */
#include "common/report/layout/surface_bridge.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace report {

std::optional<graphics::Font> CurrentFont(const graphics::DrawingSurface&) { return std::nullopt; }

void DrawArcShape(graphics::DrawingSurface& surface, const graphics::Rect& bounds, graphics::Point start,
                  graphics::Point end, bool chord) {
    // The arc as a polyline of short steps, y growing down the page.
    const double cx = (bounds.left + bounds.right) / 2.0;
    const double cy = (bounds.top + bounds.bottom) / 2.0;
    const double rx = (bounds.right - bounds.left) / 2.0;
    const double ry = (bounds.bottom - bounds.top) / 2.0;
    const double a0 = std::atan2(-(start.y - cy), start.x - cx);
    double a1 = std::atan2(-(end.y - cy), end.x - cx);
    // Keeps the sweep counter-clockwise: a start at the top (π/2) and an end at the right (0) run
    // on to 2π, three quarters of a turn; equal angles give the whole ellipse.
    if (a1 <= a0) a1 += 2 * std::numbers::pi;
    std::vector<graphics::Point> points;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 + (a1 - a0) * i / steps;
        points.push_back({static_cast<int>(std::lround(cx + rx * std::cos(a))),
                          static_cast<int>(std::lround(cy - ry * std::sin(a)))});
    }
    if (chord)
        surface.DrawPolygon(points);
    else
        surface.DrawPolyline(points);
}

}  // namespace report
