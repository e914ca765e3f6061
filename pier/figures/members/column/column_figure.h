#pragma once
// The pier in elevation across the bridge axis for the design conditions of the column chapters:
// the cap beam with its haunches and protrusion, the column (shaded when circular, with its void when
// hollow), the ground line at the column base with "柱基部", the column's height, and for each
// direction the height of the point the column check uses: at level 1 the point of zero moment, at
// level 2 the point of action of the superstructure's inertia force (per seismic motion type from
// the H8 edition on).

#include "common/graphics/surface/drawing_surface.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

// The figure in the box (level2 0 for level 1); the box's left and top become 0.
void DrawColumnFigure(graphics::DrawingSurface& surface, graphics::Rect& box, const CTarvoPCalc& model, int level2);
// The beam and the column about the column-centre x from the base y, with the copies of
// LoadFigureModel and the context's scale; the current pens are its own.
void DrawColumnElevation(graphics::DrawingSurface& surface, int centreX, int baseY);
// The column's void as a white polygon about the column centre, cut at the column base where it
// starts below it.
void DrawColumnHollowPart(graphics::DrawingSurface& surface, int centreX, int baseY);

}  // namespace pier::figures
