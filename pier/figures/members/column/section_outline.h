#pragma once
// The outline of an RC section as the member figures draw it, in figure coordinates about its centre:
// a circle, an oval lying or standing, a rectangle with rounded corners, or a plain rectangle; and the
// same shape drawn smaller for a layer of bars that follows the outline. Drawn with the surface's
// current pen.

#include "common/graphics/surface/drawing_surface.h"

namespace pier::figures {

// How the outline is drawn.
enum class OutlineShape { Circle, LyingOval, StandingOval, RoundedRectangle, Rectangle };

// A shape about its centre: its arcs' centres lie dx and dy from the centre, its arcs have the
// radius r (a plain rectangle has half sizes dx and dy and no arcs).
struct SectionOutline {
    OutlineShape shape = OutlineShape::Rectangle;
    int cx = 0, cy = 0;
    int dx = 0, dy = 0;
    int r = 0;

    // Its extremes.
    int Left() const { return cx - dx - (shape == OutlineShape::Rectangle ? 0 : r); }
    int Right() const { return cx + dx + (shape == OutlineShape::Rectangle ? 0 : r); }
    int Bottom() const { return cy - dy - (shape == OutlineShape::Rectangle ? 0 : r); }
    int Top() const { return cy + dy + (shape == OutlineShape::Rectangle ? 0 : r); }
    // The lowest point of the outline at its left and right extremes, and its rightmost x at its
    // bottom and top: where the extension lines of its width and height start.
    int LowestAtSides() const;
    int RightmostAtEnds() const;
};

// The outline of a section of width w and height h (figure units) with arc radius r about (cx, cy):
// a circle of radius r, ovals whose arcs' centres lie (w − 2r)/2 or (h − 2r)/2 from the centre, a
// rounded rectangle with its corners' centres inside by r, or a rectangle.
SectionOutline MakeSectionOutline(OutlineShape shape, int cx, int cy, double w, double h, double r);

// The outline: a circle as one arc; an oval as its two half circles and the two straight sides
// between them; a rounded rectangle as four quarter circles and four sides; a rectangle as four sides.
void DrawSectionOutline(graphics::DrawingSurface& surface, const SectionOutline& outline);

}  // namespace pier::figures
