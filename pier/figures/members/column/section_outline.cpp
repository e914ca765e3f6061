/*
 * Reduces a section shape to integer arc-centre offsets and a radius, and draws it from these
 * alone. Because rounding happens once, when the outline is made, straight sides and arcs are
 * built from the same integers and meet at their ends. A caller can also copy an outline and
 * change only its radius to get a parallel shape inside it.
 */
#include "pier/figures/members/column/section_outline.h"

#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"

namespace pier::figures {

// A circle and a lying oval touch their side extremes at centre height. The other shapes have
// straight sides, whose lower end is dy below the centre.
int SectionOutline::LowestAtSides() const {
    return shape == OutlineShape::Circle || shape == OutlineShape::LyingOval ? cy : cy - dy;
}

// The same idea for the ends: the single top and bottom points of a circle or standing oval lie at
// cx, while the other shapes have a straight edge that ends at dx.
int SectionOutline::RightmostAtEnds() const {
    return shape == OutlineShape::Circle || shape == OutlineShape::StandingOval ? cx : cx + dx;
}

// Offsets that a shape does not use stay 0, which the extremes and the drawing rely on. A lying
// oval takes its height from r and ignores h, a standing one ignores w, and a circle ignores both.
// A lying oval with w = 600 and r = 100 gets dx = 200 and reaches 300 to each side. If 2r exceeds
// the size, the offset turns negative.
SectionOutline MakeSectionOutline(OutlineShape shape, int cx, int cy, double w, double h, double r) {
    SectionOutline o;
    o.shape = shape;
    o.cx = cx;
    o.cy = cy;
    switch (shape) {
    case OutlineShape::Circle: o.r = graphics::ToCoordinate(r); break;
    case OutlineShape::LyingOval:
        o.r = graphics::ToCoordinate(r);
        o.dx = graphics::ToCoordinate((w - 2.0 * r) / 2.0);
        break;
    case OutlineShape::StandingOval:
        o.r = graphics::ToCoordinate(r);
        o.dy = graphics::ToCoordinate((h - 2.0 * r) / 2.0);
        break;
    case OutlineShape::RoundedRectangle:
        o.r = graphics::ToCoordinate(r);
        o.dx = graphics::ToCoordinate((w - 2.0 * r) / 2.0);
        o.dy = graphics::ToCoordinate((h - 2.0 * r) / 2.0);
        break;
    case OutlineShape::Rectangle:
        o.dx = graphics::ToCoordinate(w / 2.0);
        o.dy = graphics::ToCoordinate(h / 2.0);
        break;
    }
    return o;
}

void DrawSectionOutline(graphics::DrawingSurface& surface, const SectionOutline& o) {
    using graphics::DrawFigureArc;
    using graphics::DrawFigureLine;
    // These are the lines through the arc centres; only for the plain rectangle are they the edges
    // themselves.
    const int l = o.cx - o.dx, rt = o.cx + o.dx, b = o.cy - o.dy, t = o.cy + o.dy;
    switch (o.shape) {
    case OutlineShape::Circle: DrawFigureArc(surface, o.cx, o.cy, o.r, 0.0, 360.0, 0); break;
    case OutlineShape::LyingOval:
        DrawFigureArc(surface, l, o.cy, o.r, 90.0, 270.0, 0);
        DrawFigureArc(surface, rt, o.cy, o.r, -90.0, 90.0, 0);
        DrawFigureLine(surface, l, o.cy + o.r, rt, o.cy + o.r);
        DrawFigureLine(surface, l, o.cy - o.r, rt, o.cy - o.r);
        break;
    case OutlineShape::StandingOval:
        // Angles run counter-clockwise from the right with y upwards, so 0 to 180 is the upper
        // half.
        DrawFigureArc(surface, o.cx, t, o.r, 0.0, 180.0, 0);
        DrawFigureArc(surface, o.cx, b, o.r, 180.0, 360.0, 0);
        DrawFigureLine(surface, o.cx - o.r, b, o.cx - o.r, t);
        DrawFigureLine(surface, o.cx + o.r, b, o.cx + o.r, t);
        break;
    case OutlineShape::RoundedRectangle:
        DrawFigureArc(surface, rt, t, o.r, 0.0, 90.0, 0);
        DrawFigureArc(surface, l, t, o.r, 90.0, 180.0, 0);
        DrawFigureArc(surface, l, b, o.r, 180.0, 270.0, 0);
        DrawFigureArc(surface, rt, b, o.r, 270.0, 360.0, 0);
        DrawFigureLine(surface, l, t + o.r, rt, t + o.r);
        DrawFigureLine(surface, l, b - o.r, rt, b - o.r);
        DrawFigureLine(surface, l - o.r, b, l - o.r, t);
        DrawFigureLine(surface, rt + o.r, b, rt + o.r, t);
        break;
    case OutlineShape::Rectangle:
        DrawFigureLine(surface, l, b, rt, b);
        DrawFigureLine(surface, rt, b, rt, t);
        DrawFigureLine(surface, rt, t, l, t);
        DrawFigureLine(surface, l, t, l, b);
        break;
    }
}

}  // namespace pier::figures
