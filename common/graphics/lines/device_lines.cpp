/*
 * Draws lines, arrows, filled polygons and the three-arc mark directly in the surface's own units.
 * Arrow lines pass their direction to DrawArrowHeadsAtAngle, which adds or subtracts one pair of
 * stroke offsets to place a head at either point. The arc mark is laid out first, without a
 * surface, and then drawn from that layout. SelectLinePen leaves its pen selected for the caller
 * to undo, while FillPolygonDC puts back the brush and fill mode it changes.
 */
#include "common/graphics/lines/device_lines.h"

#include "common/graphics/surface/coordinates.h"

#include <cmath>

namespace graphics {

namespace {

constexpr double kLineRadiansPerDegree = 3.14159265358979323846 / 180.0;

// The half-angle of an arrow head and its stroke length per unit of head size.
const double kArrowHeadHalfAngle = std::atan(2.0 / 7.0);
constexpr double kArrowHeadLength = 1.5;
constexpr int kArrowInwardStub = 3;

void DrawArrowStroke(DrawingSurface& surface, int fromX, int fromY, Point to) { surface.DrawLine({fromX, fromY}, to); }

// The two strokes' offsets (θ + α, then θ - α).
std::array<Point, 2> ArrowHeadOffsets(double angle, double headSize) {
    // The offsets open along the given angle. Head size 10 gives strokes 15 long, which for angle
    // 0 reach about 14.4 along the line and 4.1 to each side.
    const double length = kArrowHeadLength * headSize;
    std::array<Point, 2> offsets;
    for (int side = 0; side < 2; ++side) {
        const double a = angle + (side == 0 ? kArrowHeadHalfAngle : -kArrowHeadHalfAngle);
        offsets[side] = {ToCoordinate(length * std::cos(a)), ToCoordinate(length * std::sin(a))};
    }
    return offsets;
}

double NormaliseArcDegrees(double angle) {
    // An infinite or NaN angle counts as 0, so no NaN reaches the coordinate conversion in
    // PointOnCircle.
    if (!std::isfinite(angle)) return 0.0;
    angle = std::fmod(angle, 360.0);
    // fmod keeps the sign of its input, so -30 stays -30 and becomes 330 only here.
    return angle < 0.0 ? angle + 360.0 : angle;
}

}  // namespace

void DrawLine(DrawingSurface* surface, int x1, int y1, int x2, int y2) {
    if (!surface) return;
    // Leaves the current position at the end point, from which DrawLineTo can carry on.
    surface->MoveTo({x1, y1});
    surface->LineTo({x2, y2});
}

void DrawLineTo(DrawingSurface* surface, int x, int y) {
    if (surface) surface->LineTo({x, y});
}

Pen MakeLinePen(int lineType, int width, Colour colour) {
    // The width counts only for solid lines; the broken styles drop it and use 0.
    switch (lineType) {
    case 1: return Pen{colour, 0, LineStyle::DashDot};
    case 2: return Pen{colour, 0, LineStyle::Dash};
    case 3: return Pen{colour, 0, LineStyle::Dot};
    default: return Pen{colour, width, LineStyle::Solid};
    }
}

Pen SelectLinePen(DrawingSurface& surface, int lineType, int width, Colour colour) {
    const Pen previous = surface.GetPen();
    surface.SetPen(MakeLinePen(lineType, width, colour));
    return previous;
}

void DrawArrowHeadsAtAngle(DrawingSurface* surface, double angle, int x1, int y1, int x2, int y2, double headSize,
                           int flags) {
    if (!surface) return;
    const auto offsets = ArrowHeadOffsets(angle, headSize);
    const Point first{x1, y1}, second{x2, y2};
    // The inward flag wins over the other two and always draws both heads. For a line from (0,0)
    // to (100,0) with head size 10 the strokes start at x = 114 and x = -14; with the ordinary
    // flags they start at 14 and 86.
    if (flags & kArrowInward) {
        for (const Point& d : offsets) DrawArrowStroke(*surface, x2 + d.x, y2 + d.y, second);
        for (const Point& d : offsets) DrawArrowStroke(*surface, x1 - d.x, y1 - d.y, first);
        return;
    }
    if (flags & kArrowAtFirst)
        for (const Point& d : offsets) DrawArrowStroke(*surface, x1 + d.x, y1 + d.y, first);
    if (flags & kArrowAtSecond)
        for (const Point& d : offsets) DrawArrowStroke(*surface, x2 - d.x, y2 - d.y, second);
}

void DrawArrowLineDC(DrawingSurface* surface, int x1, int y1, int x2, int y2, double headSize, int flags) {
    // Coinciding points have no direction; atan2(0, 0) would give 0 and draw heads along x.
    if (!surface || (x1 == x2 && y1 == y2)) return;
    // Converting to double before subtracting keeps far-apart coordinates from overflowing int.
    const double angle = std::atan2(double(y2) - y1, double(x2) - x1);
    if (flags & kArrowInward) {
        const int sx = ToCoordinate(kArrowInwardStub * std::cos(angle));
        const int sy = ToCoordinate(kArrowInwardStub * std::sin(angle));
        DrawArrowStroke(*surface, x1 - sx, y1 - sy, {x1, y1});
        DrawArrowStroke(*surface, x2 + sx, y2 + sy, {x2, y2});
    } else {
        surface->DrawLine({x1, y1}, {x2, y2});
    }
    DrawArrowHeadsAtAngle(surface, angle, x1, y1, x2, y2, headSize, flags);
}

int FillPolygonDC(DrawingSurface& surface, std::span<const Point> points, Colour colour) {
    const Brush previousBrush = surface.GetBrush();
    const FillMode previousMode = surface.GetFillMode();
    // Winding also fills parts where the outline overlaps itself in the same direction, which
    // alternate filling would leave open.
    surface.SetFillMode(FillMode::Winding);
    surface.SetBrush(Brush{colour, FillStyle::Solid});
    surface.DrawPolygon(points);
    surface.SetBrush(previousBrush);
    surface.SetFillMode(previousMode);
    return 1;
}

Point PointOnCircle(Point centre, int radius, double angleDegrees) {
    const double a = NormaliseArcDegrees(angleDegrees) * kLineRadiansPerDegree;
    // The sum is made in 64 bits and then limited, so a centre near the edge of the range cannot
    // overflow.
    return {SaturateCoordinate(std::int64_t{centre.x} + ToCoordinate(radius * std::cos(a))),
            SaturateCoordinate(std::int64_t{centre.y} + ToCoordinate(radius * std::sin(a)))};
}

std::optional<ArcMark> LayoutArcMark(double scale, double size, int x, int y) {
    // The negated comparison turns away a NaN size as well as one that is too small.
    if (!(size / 2.0 >= 0.0001)) return std::nullopt;
    const double r = (size / 4.0) / std::sin(60.0 * kLineRadiansPerDegree);
    // Each arc spans 2h, and its ends lie on the level y because e offsets the centre by half a
    // radius. Size 8 at scale 10 gives h = 20 and radius 23: two arcs bulge to smaller y, from x -
    // 40 to x and from x to x + 40, and the third bulges to larger y over the right half.
    const int h = ToCoordinate(size * 0.5 * scale * 0.5);
    ArcMark mark;
    mark.radius = ToCoordinate(scale * r);
    const int e = ToCoordinate(scale * r * std::cos(60.0 * kLineRadiansPerDegree));
    const auto at = [](int a, int b) { return SaturateCoordinate(std::int64_t{a} + b); };
    mark.arcs = {ArcMarkArc{{at(x, -h), at(y, e)}, 210.0, 330.0}, ArcMarkArc{{at(x, h), at(y, e)}, 210.0, 330.0},
                 ArcMarkArc{{at(x, h), at(y, -e)}, 30.0, 150.0}};
    return mark;
}

void DrawArcMark(DrawingSurface& surface, double scale, double size, int x, int y) {
    const auto mark = LayoutArcMark(scale, size, x, y);
    if (!mark) return;
    const int r = mark->radius;
    for (const ArcMarkArc& arc : mark->arcs) {
        const Point c = arc.centre;
        surface.DrawArc(Rect{c.x - r, c.y - r, c.x + r, c.y + r}, PointOnCircle(c, r, arc.startAngle),
                        PointOnCircle(c, r, arc.endAngle));
    }
}

}  // namespace graphics
