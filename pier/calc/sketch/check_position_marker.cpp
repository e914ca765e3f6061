/*
 * Draws one vertical line and two arrows onto a sketch that is already on the surface. The
 * position's distance is scaled to device units and laid off from the centre line to the side of
 * its section, and both arrows start further out on that side and end on the line.
 */
#include "pier/calc/sketch/check_position_marker.h"

#include "common/rc/positions/rc_position.h"
#include "common/graphics/surface/coordinates.h"

#include <cmath>
#include <cstdint>

namespace pier::calc {

namespace {

constexpr graphics::Colour kSelectedMarker{255, 0, 0};
constexpr graphics::Colour kMarker{0, 0, 255};

// The line with a head at its end: two strokes 1.5 × head long at atan(2/7) either side of the line,
// their offsets truncated to device units; nothing when the ends coincide.
void DrawArrowToEnd(graphics::DrawingSurface& surface, graphics::Point from, graphics::Point to, double head) {
    if (from.x == to.x && from.y == to.y) return;
    surface.DrawLine(from, to);
    const double theta = std::atan2(static_cast<double>(to.y - from.y), static_cast<double>(to.x - from.x));
    const double alpha = std::atan(2.0 / 7.0);
    const double length = 1.5 * head;
    // Example: a head of 10 on a line running right gives strokes 15 long, with offsets 14.4 and
    // 4.1 cut to 14 and 4.
    for (double angle : {theta + alpha, theta - alpha}) {
        const int dx = static_cast<int>(length * std::cos(angle));
        const int dy = static_cast<int>(length * std::sin(angle));
        surface.DrawLine({to.x - dx, to.y - dy}, to);
    }
}

}  // namespace

int DrawCheckSectionSketch(graphics::DrawingSurface& surface, const CRcPosition& position,
                           const CheckPositionSketch& sketch, double scale, int selected) {
    // Written as a negation so that a NaN scale is rejected too.
    if (!(scale > 0.0)) return 0;
    surface.SetPen(graphics::Pen{selected != 0 ? kSelectedMarker : kMarker, 0, graphics::LineStyle::Solid});
    const int toward = sketch.side == 0 || sketch.side == 2 ? 1 : -1;
    // Added in 64 bits and then saturated, so a large distance cannot overflow int. Example:
    // centreX 200, distance 1.5, scale 40 and side 1 give 200 - 60 = 140.
    const int x = graphics::SaturateCoordinate(std::int64_t{sketch.centreX} +
                                               toward * graphics::ToCoordinate(std::round(position.m_dDistance * scale)));
    const int top = sketch.topY;
    // Since y grows downward, subtracting the pile cut raises the lower end of the line.
    const int bottom = graphics::SaturateCoordinate(std::int64_t{sketch.topY} + sketch.height -
                                                    graphics::ToCoordinate(std::round(sketch.pileCut * scale)));
    surface.DrawLine({x, top}, {x, bottom});
    const int far = x + toward * sketch.arrowLength;
    DrawArrowToEnd(surface, {far, top}, {x, top}, sketch.arrowHead);
    DrawArrowToEnd(surface, {far, bottom}, {x, bottom}, sketch.arrowHead);
    return 1;
}

}  // namespace pier::calc
