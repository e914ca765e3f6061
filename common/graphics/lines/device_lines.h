#pragma once
// The drawing helpers every drawing of the program uses on a surface in its own logical units:
// lines, pens by line type, arrow heads, filled polygons and the arc mark of the footing sketches.
// None keeps state between calls. The helpers that take a surface pointer draw nothing when it is
// null (a measuring pass without a device).

#include "common/graphics/surface/drawing_surface.h"

#include <array>
#include <span>

namespace graphics {

void DrawLine(DrawingSurface* surface, int x1, int y1, int x2, int y2);
// From the surface's current position.
void DrawLineTo(DrawingSurface* surface, int x, int y);

// The pen of a line type: 0 solid of the given width (logical units), 1 dash-dot, 2 dashed, 3 dotted,
// the broken ones one pixel wide; any other type solid. In the colour.
Pen MakeLinePen(int lineType, int width, Colour colour);
// Selects that pen and returns the one selected before, for the caller to select again.
Pen SelectLinePen(DrawingSurface& surface, int lineType, int width, Colour colour);

// Arrow-head flags.
inline constexpr int kArrowAtFirst = 0x01;
inline constexpr int kArrowAtSecond = 0x02;
inline constexpr int kArrowInward = 0x20;  // short dimensions: heads outside pointing in, no segment

// The segment from the first point to the second with the heads the flags ask for. A head is two
// strokes 1.5 × head size long at atan(2/7) either side of the line. With kArrowInward the segment
// is not drawn: a stub of 3 units runs outward from each point, and a head outside each point points
// at it. Nothing is drawn when the points coincide.
void DrawArrowLineDC(DrawingSurface* surface, int x1, int y1, int x2, int y2, double headSize, int flags);
// Only the heads, for a line of direction angle (radians) through the two points.
void DrawArrowHeadsAtAngle(DrawingSurface* surface, double angle, int x1, int y1, int x2, int y2, double headSize,
                           int flags);

// The polygon filled in the colour by the winding rule, outlined with the current pen; the brush and
// the fill mode are put back. Returns 1.
int FillPolygonDC(DrawingSurface& surface, std::span<const Point> points, Colour colour);

// The mark of three circular arcs (a break in a footing section): where the arcs lie for a mark of
// the size (paper units) on a drawing of the scale at (x, y). Angles in degrees; arcs run
// counter-clockwise from start to end.
struct ArcMarkArc {
    Point centre;
    double startAngle = 0.0;
    double endAngle = 0.0;
};
struct ArcMark {
    int radius = 0;
    std::array<ArcMarkArc, 3> arcs;
};
// Empty when size / 2 < 0.0001 (nothing is drawn).
std::optional<ArcMark> LayoutArcMark(double scale, double size, int x, int y);
// The point of a circle at the angle (degrees, brought into 0 to 360), offsets truncated.
Point PointOnCircle(Point centre, int radius, double angleDegrees);
void DrawArcMark(DrawingSurface& surface, double scale, double size, int x, int y);

}  // namespace graphics
