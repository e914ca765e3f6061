#pragma once
// The footing of the structure figure: its stepped profile in the view along the step (the top from
// the thin end and the underside, which rises at the far end), the footing seen across the step with
// its hidden step lines, the piles, and (outside the single view) the ground above the footing.
// Figure coordinates and scale of the figure context; the names of structure_dims.h.

#include "common/graphics/surface/drawing_surface.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

// Footing, piles and ground of the views the flags ask for (structure_flags.h), at the base y (the
// footing's lowest underside) of a row (0 upper, 1 lower: the piles are moved down by the distance
// between the rows). A solid 0.2 mm black pen draws it.
void DrawStructureFooting(CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY, int flags, int row);

// The top of the stepped footing from its thin end at startX: with fromBase the thin end's edge rises
// from the base y, without it the whole top is raised by the ground height (the ground of a constant
// height above the footing) and the end edge is left out. Drawn to the right, or to the left for a
// thin end on the end or right side (always to the right in the single view). Current pen.
void DrawFootingTopProfile(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int startX, int baseY,
                           int flags, int fromBase);
// The underside from the thin end at startX: level, then the rises of its steps, then up the far
// end's edge to the footing's full height. Current pen.
void DrawFootingUnderside(graphics::DrawingSurface& surface, int startX, int baseY, int flags);
// The footing seen across the step about the column centre x: its outline, the step levels of top
// and underside (hidden ones dotted), and the top lines broken at the column where the column stands
// in front of them.
void DrawFootingAcrossStep(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int columnX, int baseY);
// A level line across the footing seen across the step (view 1), broken at the column's faces while
// it lies below the beam top. Solid 0.2 mm pen.
void DrawLevelLineAroundColumn(graphics::DrawingSurface& surface, int columnX, int baseY, int columnLeftX,
                               int columnRightX, double level);

// The x where the stepped profile of the view along the step starts (its thin end).
int FootingProfileStartX(int flags);

}  // namespace pier::figures
